#include <benchmark/benchmark.h>

#include <sstream>

#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/StreamLogDest.h"

// A trace line with four arguments through a logger into a stream: the cost every progress and
// diagnostics line pays.
static void BM_LogWithPlaceholders(benchmark::State& state) {
    std::ostringstream out;
    Pelmor::Logger logger("bench");
    logger.AddDest(std::make_shared<Pelmor::StreamLogDest>(out, false, true));
    const std::vector<std::any> args{42, std::string("ELEMENT_SET_7"), 3.25, 100u};
    for (auto _ : state) {
        logger.Log(20, "Element %1 of set %2 has thickness %3 (%4%% done)", args);
        if (out.tellp() > (1 << 20)) {
            out.str(std::string());
        }
    }
}
BENCHMARK(BM_LogWithPlaceholders);
