// Handle copies and the changes controller's refresh pass.
#include "model/core/ChangesController.h"
#include "model/core/ObjectImpl.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class BenchObject : public ObjectImpl {
public:
    int typeId() const override { return 5; }
    bool update() override
    {
        ++updates;
        return true;
    }
    int updates = 0;
};

void ensureBenchApplication()
{
    static int argc = 1;
    static char name[] = "bench_model";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Ten million copies of one strong handle, kept alive; their release is not timed.
void BM_HandleCopies(benchmark::State &state)
{
    const mvObject original(new BenchObject);
    // Filled once untimed, so that page faults of fresh memory stay out of the figure.
    std::vector<mvObject> copies(10'000'000);
    copies.clear();
    for (auto _ : state) {
        for (int i = 0; i < 10'000'000; ++i)
            copies.emplace_back(original);
        benchmark::DoNotOptimize(copies.data());
        state.PauseTiming();
        copies.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10'000'000);
}
BENCHMARK(BM_HandleCopies)->Unit(benchmark::kMillisecond);

// Ten million copies, each destroyed again, of one strong handle.
void BM_HandleCopiesReleased(benchmark::State &state)
{
    const mvObject original(new BenchObject);
    for (auto _ : state) {
        for (int i = 0; i < 10'000'000; ++i) {
            mvObject copy(original);
            benchmark::DoNotOptimize(copy);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10'000'000);
}
BENCHMARK(BM_HandleCopiesReleased)->Unit(benchmark::kMillisecond);

// preview(false) over 5,000 changed objects, each with two referrers of its own.
void BM_PreviewChangedWithReferrers(benchmark::State &state)
{
    ensureBenchApplication();
    constexpr int changedCount = 5000;
    std::vector<mvObject> changed, referrers;
    for (int i = 0; i < changedCount; ++i) {
        changed.emplace_back(new BenchObject);
        for (int r = 0; r < 2; ++r) {
            referrers.emplace_back(new BenchObject);
            referrers.back().impl()->addReference(changed.back());
        }
    }
    auto *controller = mvChangesController::instance();
    for (auto _ : state) {
        state.PauseTiming();
        for (mvObject &object : changed)
            object.changed();
        state.ResumeTiming();
        controller->preview(false);
    }
    state.SetItemsProcessed(state.iterations() * changedCount * 3);
}
BENCHMARK(BM_PreviewChangedWithReferrers)->Unit(benchmark::kMillisecond);

} // namespace
