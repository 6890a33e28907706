/*
 * Polls four developer keys each frame and hands each press to the singleton that acts on it. The
 * log line comes before the lookup, so a press is logged even when the scene has no such
 * singleton.
 */
#include "zubkit/flow/GameEndObserver.hpp"

#include "engine/core/DevelopmentRun.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "zubkit/flow/GameClearScreen.hpp"
#include "zubkit/flow/GameOverScreen.hpp"
#include "zubkit/flow/NextSceneLoadHandler.hpp"
#include "zubkit/toolkit/Data.hpp"

namespace Zubkit {

void GameEndObserver::Update() {
  if (!engine::DevelopmentRun::Active()) return;
  const DataContents::Debugs& keys = Data::Debugs();
  // The messages name the default letters even when a key is rebound.
  if (engine::Input::KeyDown(keys.debugKey_retry)) {
    engine::Log::Info("Rを押されたので再読込します");
    if (NextSceneLoadHandler* h = NextSceneLoadHandler::Inst()) h->BeginRetry(true);
  }
  // If retry has just started a fade in this frame, BeginNextLevel finds the transition running
  // and is ignored.
  if (engine::Input::KeyDown(keys.debugKey_next)) {
    engine::Log::Info("Nを押されたので次のステージへ進みます");
    if (NextSceneLoadHandler* h = NextSceneLoadHandler::Inst()) h->BeginNextLevel();
  }
  if (engine::Input::KeyDown(keys.debugKey_clear)) {
    engine::Log::Info("Cを押されたのでクリアしたことになります");
    if (GameClearScreen* s = GameClearScreen::Inst()) s->Show();
  }
  // Clear and kill together show both screens, but the finger fades once.
  if (engine::Input::KeyDown(keys.debugKey_kill)) {
    engine::Log::Info("Kを押されたのでゲームオーバーになります");
    if (GameOverScreen* s = GameOverScreen::Inst()) s->Show();
  }
}

}  // namespace Zubkit
