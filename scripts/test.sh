#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UBSan, and runs every test; then
# builds the fuzz targets with clang++ and runs each once over its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
# poppler-utils: pdftoppm, with which the printing tests look at the PDF they print.
# fonts-dejavu-core: the wide sans the label tests also fit the charts' labels in.
# clang, libclang-rt-14-dev: clang++ with libFuzzer and the sanitizers' runtimes,
# for the fuzz targets.
scripts/setup.sh poppler-utils fonts-dejavu-core clang libclang-rt-14-dev
build=${VORN_TEST_BUILD:-build-test}
fuzz=${VORN_FUZZ_BUILD:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON
cmake --build "$build" --parallel "$(nproc)"
# The fuzz build is the one scripts/fuzz.sh uses; only the targets and what
# they link are built.
cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVORN_FUZZ=ON
cmake --build "$fuzz" --parallel "$(nproc)" --target fuzz_all
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
# Seeds only (-runs=0): no new inputs, so the result is the same on every run.
ctest --test-dir "$fuzz" --output-on-failure --parallel "$(nproc)" --timeout 300 || status=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300 || status=1
exit $status
