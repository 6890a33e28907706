/*
 * Feeds a block's renderer from two property blocks, one holding the hit colour, the other the
 * crack level and amount. Applying either replaces the other, so the last one applied decides what
 * shows. Hit points choose a tightness, the tightness chooses an amount, and coroutines time the
 * white flash and the fade to the base colour.
 */
#include "game/field/HitFlash.hpp"

#include <algorithm>

#include "engine/async/Async.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Shader.hpp"

namespace game {

const int HitFlash::ID_Tightness = engine::Shader::PropertyToID("_GlowTightness");
const int HitFlash::ID_CrackAmount = engine::Shader::PropertyToID("_CrackAmount");

void HitFlash::Awake() {
  colorId = engine::Shader::PropertyToID(colorProperty);
  baseColor = engine::Color::White();
  if (const engine::Renderer* r = rend.Get()) {
    const auto& material = r->SharedMaterial();
    if (material && material->HasProperty(colorId)) baseColor = material->GetColor(colorId);
  }
  mpb.SetColor(colorId, engine::Color::White());
}

void HitFlash::Apply(const engine::MaterialPropertyBlock& block) {
  if (engine::Renderer* r = rend.Get()) r->SetPropertyBlock(block);
}

float HitFlash::TightnessFor(float _hpRate) const {
  if (_hpRate > 0.66f) return tightness_low;
  if (_hpRate > 0.33f) return tightness_mid;
  return tightness_high;
}

float HitFlash::CrackFor(float tightness) const {
  // Worst level first, so shared values resolve to it: with the default 6, 6, 6 a ratio of 0.8
  // still yields crack_high.
  if (tightness == tightness_high) return crack_high;
  if (tightness == tightness_mid) return crack_mid;
  if (tightness == tightness_low) return crack_low;
  return crack_init;
}

void HitFlash::ApplyCrack() {
  // An amount of 0 is not written below, so without clearing, the previous level's amount would
  // stay after Init_Crack.
  mpb_crack.Clear();
  mpb_crack.SetFloat(ID_Tightness, targetTightness);
  if (const float crack = CrackFor(targetTightness); crack != 0.0f) {
    mpb_crack.SetFloat(ID_CrackAmount, crack);
  }
  Apply(mpb_crack);
}

void HitFlash::Init_Crack() {
  targetTightness = tightness_init;
  ApplyCrack();
}

void HitFlash::Set_Crack(float _hpRate) {
  targetTightness = TightnessFor(_hpRate);
  engine::Async::Run(*this, Set_CrackRoutine());
}

engine::Task HitFlash::Set_CrackRoutine() {
  mpb.SetColor(colorId, engine::Color::White());
  Apply(mpb);
  co_await engine::Async::DelayFrame(2);
  // Applying the crack block drops the white override: the material colour
  // comes back together with the new level.
  ApplyCrack();
}

void HitFlash::Flash() { engine::Async::Run(*this, FlashRoutine()); }

engine::Task HitFlash::FlashRoutine() {
  const int run = ++flashRun_;
  const engine::Color white = engine::Color::White();
  float t = 0.0f;
  mpb.SetColor(colorId, white);
  Apply(mpb);
  while (t < duration) {
    t += engine::Time::DeltaTime();
    // With duration 0.15 and frames of 0.05 s, k runs 2/3, 1/3, 0.
    const float k = 1.0f - std::clamp(duration > 0.0f ? t / duration : 1.0f, 0.0f, 1.0f);
    mpb.SetColor(colorId, baseColor + (white - baseColor) * k);
    Apply(mpb);
    co_await engine::Async::NextFrame();
    // A newer run has raised flashRun_; leaving here keeps the older fade from overwriting its
    // colours.
    if (run != flashRun_) co_return;
  }
  mpb.SetColor(colorId, baseColor);
  Apply(mpb);
}

}  // namespace game
