// The oscillators' computations over 2,500, 5,000 and 10,000 bars at their
// default periods, beside one pass that reads the same bars (high, low and
// close). The scans compute them for every security, so each must grow
// linearly with the bars and allocate nothing per bar: compare each
// benchmark's time with BM_ReadBars at the same count (the ratio stays flat
// as the bars double); "allocs" counts allocations per call with the output
// reused, as a scan reuses it from one security to the next.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "chart/BarSeries.h"
#include "oscillators/OscCoppock.h"
#include "oscillators/OscDirMove.h"
#include "oscillators/OscElderRay.h"
#include "oscillators/OscHolyGrail.h"
#include "oscillators/OscMACD.h"
#include "oscillators/OscMomentum.h"
#include "oscillators/OscOBV.h"
#include "oscillators/OscROC.h"
#include "oscillators/OscRSI.h"
#include "oscillators/OscStochFX.h"
#include "oscillators/OscVolatility.h"
#include "oscillators/OscWilliams.h"

namespace {
std::atomic<std::int64_t> gAllocations{0};
}

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replaced pair: what the operator new above took from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// Several securities' worth of daily bars: random-looking walks, a day
// without a trade now and then. A benchmark takes the next series on every
// call, as a scan does, so that no branch can learn one series by heart; the
// series hold 40,000 bars together whatever their length, so that every
// length reads from the same level of the cache.
constexpr int kRotationBars = 40000;

const std::vector<std::vector<vorn::Bar>>& Market(int n) {
    static std::vector<std::vector<vorn::Bar>> market;
    if (market.empty() || static_cast<int>(market[0].size()) != n) {
        market.assign(static_cast<std::size_t>(std::max(1, kRotationBars / n)),
                      std::vector<vorn::Bar>(static_cast<std::size_t>(n)));
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
        };
        for (auto& bars : market) {
            float close = 5.0f;
            for (auto& b : bars) {
                close *= 1.0f + (next() - 0.5f) * 0.04f;
                if (next() < 0.01f) continue;  // no trade: all 0
                b.Open = close * 0.99f;
                b.High = close * 1.02f;
                b.Low = close * 0.98f;
                b.Close = close;
                b.Volume = static_cast<std::int32_t>(close * 20000);
            }
        }
    }
    return market;
}

template <class Fn>
void Run(benchmark::State& state, Fn&& fn) {
    const auto& market = Market(static_cast<int>(state.range(0)));
    fn(market[0]);  // sizes the output once
    const std::int64_t before = gAllocations.load();
    std::size_t k = 0;
    for (auto _ : state) fn(market[k++ % market.size()]);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadBars(benchmark::State& state) {
    Run(state, [](const std::vector<vorn::Bar>& bars) {
        double sum = 0;
        for (const auto& b : bars) sum += b.High + b.Low + b.Close;
        benchmark::DoNotOptimize(sum);
    });
}

void BM_WilliamsR(benchmark::State& state) {
    std::vector<vorn::OscValue> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::WilliamsR(bars, 7, false, out);
        benchmark::DoNotOptimize(out.data());
    });
}

void BM_RelativeStrength(benchmark::State& state) {
    std::vector<vorn::OscValue> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::RelativeStrength(bars, 14, out);
        benchmark::DoNotOptimize(out.data());
    });
}

void BM_RateOfChange(benchmark::State& state) {
    std::vector<std::int16_t> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::RateOfChange(bars, 21, out);
        benchmark::DoNotOptimize(out.data());
    });
}

void BM_Momentum(benchmark::State& state) {
    std::vector<std::int32_t> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::Momentum(bars, 14, out);
        benchmark::DoNotOptimize(out.data());
    });
}

void BM_Stochastic(benchmark::State& state) {
    std::vector<vorn::StochValue> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::Stochastic(bars, 14, 3, true, out);
        benchmark::DoNotOptimize(out.data());
    });
}

void BM_Macd(benchmark::State& state) {
    vorn::MacdLines out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::Macd(bars, 12, 26, 9, out);
        benchmark::DoNotOptimize(out.S.data());
    });
}

void BM_ElderRay(benchmark::State& state) {
    vorn::ElderRayPowers out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::ElderRay(bars, 13, false, out);
        benchmark::DoNotOptimize(out.Bear.data());
    });
}

void BM_DirectionalMovement(benchmark::State& state) {
    std::vector<vorn::DirMoveBar> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::DirectionalMovement(bars, 14, 14, out);
        benchmark::DoNotOptimize(out.data());
    });
}

void BM_OnBalanceVolume(benchmark::State& state) {
    std::vector<std::int32_t> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::ObvRange range = vorn::OnBalanceVolume(bars, out);
        benchmark::DoNotOptimize(range);
    });
}

void BM_Volatility(benchmark::State& state) {
    std::vector<vorn::VolatilityBar> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::VolatilityRange range = vorn::Volatility(bars, 3, out);
        benchmark::DoNotOptimize(range);
    });
}

void BM_Coppock(benchmark::State& state) {
    std::vector<std::int16_t> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::Coppock(bars, 14, out);
        benchmark::DoNotOptimize(out.data());
    });
}

void BM_HolyGrail(benchmark::State& state) {
    std::vector<vorn::HolyGrailBar> out;
    Run(state, [&](const std::vector<vorn::Bar>& bars) {
        vorn::HolyGrail(bars, 50, out);
        benchmark::DoNotOptimize(out.data());
    });
}

}  // namespace

BENCHMARK(BM_ReadBars)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_WilliamsR)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_RelativeStrength)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_RateOfChange)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_Momentum)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_Stochastic)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_Macd)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_ElderRay)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_DirectionalMovement)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_OnBalanceVolume)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_Volatility)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_Coppock)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_HolyGrail)->Arg(2500)->Arg(5000)->Arg(10000);
