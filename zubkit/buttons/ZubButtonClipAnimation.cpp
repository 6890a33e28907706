#include "zubkit/buttons/ZubButtonClipAnimation.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"

namespace Zubkit {
namespace {

// The member value of a state name; names of no member sort last.
std::int32_t ValueOf(const std::string& name) {
  for (ButtonAnimationEvent ev : kButtonAnimationEvents) {
    if (ToString(ev) == name) return ToBits(ev);
  }
  return std::numeric_limits<std::int32_t>::max();
}

}  // namespace

void ZubButtonClipAnimation::OnStartEnterAnim(ButtonAnimationEvent ev) {
  Play(ButtonAnimationEvent::First);
  Play(ev);
}

void ZubButtonClipAnimation::Play(ButtonAnimationEvent ev) {
  if (HasAny(ev, ~ButtonAnimationEvents)) return;
  if (engine::ClipAnimator* player = ClipPlayer.Get()) player->Play(ToString(ev));
}

void ZubButtonClipAnimation::Reset() {
  engine::SceneObject& self = GetSceneObject();
  engine::ClipAnimator* player = self.GetComponent<engine::ClipAnimator>();
  if (player == nullptr) {
    player = self.AddComponent<engine::ClipAnimator>();
    // The button chooses what plays. An animator that played its default state on
    // enable would do so after the button's enter animation (it comes later in
    // component order) and leave the look in that state, usually "First".
    player->SetPlayAutomatically(false);
  }
  ClipPlayer.Reset(player);
}

void ZubButtonClipAnimation::ResetClipStates() {
  engine::ClipAnimator* player = ClipPlayer.Get();
  if (player == nullptr) return;
  engine::Log::Info("ZubButtonClipAnimation on '", GetSceneObject().Name(),
                    "': ", player->StateCount(), " clip states");

  // Member i (in value order) is wanted when bit i + 1 of the mask is set,
  // which is the member's own bit.
  std::vector<std::string> wanted;
  for (std::size_t i = 0; i < kButtonAnimationEvents.size(); ++i) {
    if ((ToBits(ButtonAnimationEvents) >> (i + 1)) & 1) {
      wanted.push_back(ToString(kButtonAnimationEvents[i]));
    }
  }
  const auto isWanted = [&wanted](const std::string& name) {
    return std::find(wanted.begin(), wanted.end(), name) != wanted.end();
  };

  // Remove pass. A state that goes has a name that is neither wanted nor the
  // default's, so every earlier state of that name went already and removing
  // by name takes exactly this one.
  for (int i = 0; i < player->StateCount();) {
    const engine::ClipAnimator::State& s = player->GetStates()[static_cast<std::size_t>(i)];
    const bool keep = !wanted.empty() && (player->IsDefaultState(s) || isWanted(s.name));
    if (keep) {
      ++i;
    } else {
      const std::string name = s.name;
      player->RemoveState(name);
    }
  }
  // Add pass.
  for (const std::string& name : wanted) {
    if (player->FindState(name) == nullptr) player->AddState(name, nullptr);
  }
  // Sort: the default state first, the rest by member value. The default is
  // named up front: without a set name it is whichever state comes first, and
  // that moves while sorting.
  const engine::ClipAnimator::State* def = player->DefaultState();
  const std::string defaultName = def != nullptr ? def->name : std::string();
  const bool hasDefault = def != nullptr;
  player->SortStates(
      [&](const engine::ClipAnimator::State& a, const engine::ClipAnimator::State& b) {
        const bool aDefault = hasDefault && a.name == defaultName;
        const bool bDefault = hasDefault && b.name == defaultName;
        if (aDefault != bDefault) return aDefault;
        if (aDefault) return false;
        return ValueOf(a.name) < ValueOf(b.name);
      });
}

}  // namespace Zubkit
