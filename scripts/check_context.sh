#!/usr/bin/env bash
# Checks that the chart engine and the oscillators take values, not the
# whole context (run by ctest as ContextEntryPoints). Under src/chart/ and
# src/oscillators/ (their ui/ folders aside) only the entry points listed
# below may take or keep a Context&: the functions the windows call, which
# unpack it in one place and hand values on. Any other function, member or
# variable of type Context& fails the check, and so does a listed entry point
# that no longer exists (the list is kept exact).
# Usage: check_context.sh [src folder]
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

# file:name of every allowed entry point; name is the function (or class,
# for a constructor or a member holding the context).
allowed=$(
    cat <<'EOF'
chart/ChartDrawer.h:DrawMainChart
chart/ChartDrawer.cpp:DrawMainChart
chart/ChartDrawer.h:ChartDrawInputOf
chart/ChartDrawer.cpp:ChartDrawInputOf
chart/ChartDrawer.h:StoreChartDrawResult
chart/ChartDrawer.cpp:StoreChartDrawResult
chart/ChartDrawer.cpp:ContextLookups
chart/ChartDrawer.h:PlacePrintedChart
chart/ChartDrawer.cpp:PlacePrintedChart
chart/ChartDrawer.cpp:SetPrintLayout
chart/ChartDrawer.cpp:NextHalf
chart/ChartDrawer.h:PrintPlacement
chart/ChartDrawer.cpp:PrintPlacement
chart/ChartScale.h:ScaleSourceOf
chart/ChartScale.cpp:ScaleSourceOf
chart/ChartScale.h:IsLogPriceScale
chart/ChartScale.cpp:IsLogPriceScale
chart/ChartScale.h:PriceToY
chart/ChartScale.cpp:PriceToY
chart/ChartScale.h:YToPrice
chart/ChartScale.cpp:YToPrice
chart/ChartScale.h:YToVolume
chart/ChartScale.cpp:YToVolume
chart/VolumeUnits.h:SetVolumeUnits
chart/VolumeUnits.cpp:SetVolumeUnits
chart/VolumeUnits.cpp:SearchMainFile
chart/VolumeUnits.cpp:WMDefVolumeCode
chart/VolumeUnits.cpp:FindWholeMarketUnit
chart/Parabolic.h:ParabolicStops
chart/Parabolic.cpp:ParabolicStops
chart/Parabolic.h:ParabolicAve
chart/Parabolic.cpp:ParabolicAve
chart/SavedChart.h:ShowSavedChart
chart/SavedChart.cpp:ShowSavedChart
chart/DrawingRecord.h:DrawingRecordPath
chart/DrawingRecord.cpp:DrawingRecordPath
chart/DrawingRecord.h:ForChart
chart/DrawingRecord.cpp:ForChart
chart/ChartLayout.h:SetChartLayout
chart/ChartLayout.cpp:SetChartLayout
chart/ChartLayout.h:SetOscLayout
chart/ChartLayout.cpp:SetOscLayout
chart/ChartLayout.cpp:ShowReversalKey
chart/Reversals.h:DrawReversals
chart/Reversals.cpp:DrawReversals
chart/PrintChart.h:PrintChart
chart/PrintChart.cpp:PrintChart
chart/PrintChart.h:PrintChartCopies
chart/PrintChart.cpp:PrintChartCopies
chart/PrintChart.cpp:Replay
chart/CompareFile.h:CheckRMXFile
chart/CompareFile.cpp:CheckRMXFile
oscillators/OscDispatch.h:OscProcedure
oscillators/OscDispatch.h:DrawOscillator
oscillators/OscDispatch.cpp:DrawOscillator
oscillators/OscDispatch.cpp:OscRocAndFX
oscillators/AnalCore.h:AnalCore
oscillators/AnalCore.cpp:AnalCore
oscillators/MultiOscSets.h:Open
oscillators/MultiOscSets.cpp:Open
oscillators/MultiOscSets.h:BeforeClose
oscillators/MultiOscSets.cpp:BeforeClose
oscillators/MultiOscSets.h:SaveMOSets
oscillators/MultiOscSets.cpp:SaveMOSets
oscillators/CompareSeries.h:CheckedCompareName
oscillators/CompareSeries.cpp:CheckedCompareName
oscillators/CompareSeries.h:ReadCompareFile
oscillators/CompareSeries.cpp:ReadCompareFile
oscillators/OscPanel.h:PanelInputOf
oscillators/OscPanel.cpp:PanelInputOf
EOF
    # The oscillator procedures: the dispatch table's entries, each drawing
    # one oscillator's panel for the window that hosts it.
    for p in OscCoppock OscDirMove OscElderRay OscHolyGrail OscMACD OscMomentum OscOBV OscRMO \
        OscRMX OscROC OscRSI OscStochFX OscVolatility OscWilliams ShowRMX; do
        echo "oscillators/$p.h:$p"
        echo "oscillators/$p.cpp:$p"
    done
)

# One "file:name" per line that names Context& (comments aside). The name is
# the identifier before the parenthesis that opens the parameter list; a
# line without one (a member or a variable) is named after its class or, in
# a type alias, after the alias.
found=$(
    find chart oscillators -path '*/ui' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
        sort | while read -r file; do
        # A file without any is no failure.
        { grep -nE '\bContext[[:space:]]*&' "$file" | grep -vE '^[0-9]+:[[:space:]]*//' || true; } |
            while IFS= read -r line; do
                text=${line#*:}
                before=${text%%Context*}
                name=$(sed -nE 's/.*\busing[[:space:]]+([A-Za-z_][A-Za-z0-9_]*).*/\1/p' <<<"$before")
                if [ -z "$name" ]; then
                    name=$(sed -nE 's/.*\b([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*\([^(]*$/\1/p' \
                        <<<"$before")
                fi
                if [ -z "$name" ]; then
                    # A member: the class whose body it stands in.
                    name=$(head -n "${line%%:*}" "$file" |
                        sed -nE 's/^[[:space:]]*(class|struct)[[:space:]]+([A-Za-z_][A-Za-z0-9_]*).*/\2/p' |
                        tail -n 1)
                fi
                echo "$file:${name:-?}"
            done
    done | sort -u
)

fail=0
while IFS= read -r entry; do
    [ -z "$entry" ] && continue
    if ! grep -qxF "$entry" <<<"$allowed"; then
        echo "context check: ${entry%%:*} passes Context& to ${entry#*:}, which is no window-facing" \
            "entry point: hand it values (or list it here if the windows call it)" >&2
        fail=1
    fi
done <<<"$found"
while IFS= read -r entry; do
    [ -z "$entry" ] && continue
    if ! grep -qxF "$entry" <<<"$found"; then
        echo "context check: listed entry point $entry takes no Context& any more: drop it" >&2
        fail=1
    fi
done <<<"$allowed"

exit $fail
