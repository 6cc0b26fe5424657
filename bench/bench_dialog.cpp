// One picture of the in-window dialogs' loop: the frame behind them with
// each shown dialog drawn over it (what is presented 60 times a second
// while a dialog is up), for the message box and the two dialog layouts.
#include <benchmark/benchmark.h>

#include <functional>

#include "core/msgbox.h"
#include "platform/cp932_literal.h"
#include "platform/message_box.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/modal_loop.h"

namespace {

// A dialog that runs the measurement while it is shown, then ends.
class Measured : public cDialog {
 public:
  explicit Measured(std::function<void()> body) : body_(std::move(body)) {}
  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    body_();
    End(0);
  }

 private:
  std::function<void()> body_;
};

void Compose(benchmark::State& state, Measured& dialog) {
  msgbox::SetTestMode(true);
  dialog.DoModal();
  state.SetItemsProcessed(state.iterations());
}

std::function<void()> Loop(benchmark::State& state) {
  return [&state] {
    for (auto _ : state) benchmark::DoNotOptimize(ui::ComposeFrame().Pixels().data());
  };
}

void BM_ComposeMessageBox(benchmark::State& state) {
  Measured d(Loop(state));
  d.SetTemplate(ui::MessageBoxLayout("ステージファイルが破損しています！\n続けますか？"_sj, "確認"_sj,
                                     MB_YESNO | MB_ICONQUESTION));
  Compose(state, d);
}

void BM_ComposeLayout(benchmark::State& state) {
  Measured d(Loop(state));
  d.Setup(static_cast<uint16_t>(state.range(0)), nullptr, nullptr);
  Compose(state, d);
}

}  // namespace

BENCHMARK(BM_ComposeMessageBox);
BENCHMARK(BM_ComposeLayout)->Arg(102)->Arg(103);
