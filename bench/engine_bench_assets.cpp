// BM_ParseAsset / BM_ParsePlain: what the asset parser's checks (path
// tracking, duplicate keys, depth, NUL and size) cost over nlohmann's own
// parse, on a table of `rows` parameter records (a shipped record is about
// 400 bytes; 3 rows is the shipped table, 3000 about 1 MB).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/JsonParser.hpp"

namespace {

std::string Table(int rows) {
  std::string text = "{\"debugGameParam\": [";
  for (int i = 0; i < rows; ++i) {
    text += std::string(i == 0 ? "" : ",") + R"({"memo": "a record for the benchmark", "index": )" +
            std::to_string(i) +
            R"(, "initialBlock": 10, "blockCreateCount_min": 3, "blockCreateCount_max": 5,
      "blockDuration_min": 1.5, "blockDuration_max": 3.0, "isLaserActive": false,
      "durationLaser_min": 1.0, "durationLaser_max": 3.0, "minerDuration": 0.45,
      "attackValue": 1, "areaSize": 0.75, "pickaxeModelIndex": 0, "attackMax": 5})";
  }
  return text + "]}";
}

void BM_ParseAsset(benchmark::State& state) {
  const std::string text = Table(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::JsonParser::Parse(text, "bench.json"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

void BM_ParsePlain(benchmark::State& state) {
  const std::string text = Table(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

}  // namespace

BENCHMARK(BM_ParseAsset)->Arg(3)->Arg(3000);
BENCHMARK(BM_ParsePlain)->Arg(3)->Arg(3000);
