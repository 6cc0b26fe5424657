// One 40-character line of mixed Japanese text drawn onto the back buffer
// by the 16-pixel font: fixed pitch from the glyph sheets, fixed pitch with
// every glyph rendered by the text layer, and proportional.  Argument 0:
// texture mode, 1: surface mode.
#include <benchmark/benchmark.h>

#include <string>

#include "media/draw/drawing.h"
#include "media/text/font.h"
#include "platform/cp932_literal.h"

namespace {

// 40 characters: kanji, kana, full-width and half-width letters and digits.
const std::string kLine = "ステージ１をクリアしました！　Score 12345 残り3人 ｱｲｳ漢字表示中"_sj;

enum class Kind { kSheets, kRendered, kProportional };

void DrawLine(benchmark::State& state, Kind kind) {
  const bool texture = state.range(0) == 0;
  if (!DDInit(texture ? 1 : 0, 0, 640, 480, 32, 0, 1, 1, 60, 0, nullptr, nullptr, 0)) {
    state.SkipWithError("DDInit failed");
    return;
  }
  DDSetTransmit(255, 0, 255);
  g_Palette[0] = PALETTEENTRY{255, 0, 255, 0};
  g_Palette[241] = PALETTEENTRY{0xF0, 0xF0, 0xE0, 0};
  {
    cFont font;
    const int32_t spacing = kind == Kind::kProportional ? 0 : 16;
    font.Create("ＭＳ ゴシック"_sj, 0, 16, spacing, 16, 241, nullptr, 0, 0, nullptr,
                kind == Kind::kSheets ? 1 : 0);
    font.Draw(&g_DDBackBuffer, 0, 0, kLine);  // the sheet takes its new kanji here
    int32_t n = 0;
    for (auto _ : state) {
      font.Draw(&g_DDBackBuffer, 0, (n * 16) % 464, kLine);
      ++n;
      benchmark::ClobberMemory();
    }
    state.counters["chars"] = 40;
  }
  DDRelease();
}

void BM_FontLineSheets(benchmark::State& state) { DrawLine(state, Kind::kSheets); }
void BM_FontLineRendered(benchmark::State& state) { DrawLine(state, Kind::kRendered); }
void BM_FontLineProportional(benchmark::State& state) { DrawLine(state, Kind::kProportional); }

BENCHMARK(BM_FontLineSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FontLineRendered)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FontLineProportional)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
