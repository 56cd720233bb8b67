// The benchmarks' entry: the heap is set up as the game's own entry sets it
// up, so a figure is the figure of the game's code as the game runs it.
#include <benchmark/benchmark.h>

#include "engine/base/LargePageHeap.h"

int main(int argc, char** argv) {
  engine::reserveLargePageHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
