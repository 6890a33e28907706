#include "game/ui/UI_PoolManager.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/sound/SoundManager.hpp"

namespace game {

namespace {
constexpr int kIconLaunchSE = 10;
}  // namespace

UI_PoolManager::UI_PoolManager() { pool_moveItemCont.reserve(20); }

void UI_PoolManager::Awake() {
  if (inst_) {
    // Only the component goes: the canvas it sits on belongs to the scene.
    engine::Destroy(this);
    return;
  }
  inst_ = this;
}

void UI_PoolManager::Start() {
  // A duplicate runs its first frame before its deferred destroy; it must not start a loop.
  if (inst_ != this) return;
  CG = GetSceneObject().GetComponent<engine::CanvasGroup>();
  engine::Async::Run(*this, AsyncLateUpdate());
}

void UI_PoolManager::OnDestroy() { CTS.Cancel(); }

engine::Task UI_PoolManager::AsyncLateUpdate() {
  CTS = engine::CancellationTokenSource();
  const engine::CancellationToken token = CTS.Token();
  // Once the object is switched off the loop ends for good; switching it on
  // again does not bring it back.
  while (GetSceneObject().ActiveSelf()) {
    ev_asyncLateUpdate.Invoke();
    if (co_await engine::Async::Yield(engine::FramePoint::PostLateUpdate, token)
            .SuppressCancellationThrow()) {
      co_return;
    }
  }
}

void UI_PoolManager::Set_Alpha(float _setAlpha) {
  engine::CanvasGroup* group = CG.Get();
  if (group == nullptr || group->Alpha() == _setAlpha) return;
  engine::Handle<engine::CanvasGroup> cg = CG;
  engine::Tweens::To([cg] { return cg ? cg->Alpha() : 0.0f; },
                     [cg](float a) {
                       if (cg) cg->SetAlpha(a);
                     },
                     _setAlpha, 0.25f)
      .SetTarget(group);
}

engine::SceneObject* UI_PoolManager::Get_MoveTarget_Transform(int _itemIndex) const {
  switch (_itemIndex) {
    case 1:
      return moveTarget_coin.Get();
    case 2:
      return moveTarget_red.Get();
    case 3:
      return moveTarget_blue.Get();
    case 4:
      return moveTarget_green.Get();
    default:
      return nullptr;
  }
}

void UI_PoolManager::Set_GetItemIcon_Coin_AtPosition(int _itemIndex, engine::Vector3 _basePosi,
                                                     int _count) {
  if (_count <= 0) return;
  // Bound to this component: a burst still running when the UI goes stops there.
  engine::Async::Run(*this, SpawnIcons(_itemIndex, _basePosi, std::min(_count, kMaxIconsPerBurst)));
}

engine::Task UI_PoolManager::SpawnIcons(int _itemIndex, engine::Vector3 _basePosi, int _count) {
  const engine::Handle<engine::SceneObject> target(Get_MoveTarget_Transform(_itemIndex));
  // Holding the catalogue keeps the row alive for the whole burst.
  const std::shared_ptr<const SO_Item> catalogue = so_Item;
  const ItemData* row = catalogue ? catalogue->GetItemData(_itemIndex) : nullptr;
  // An item without a counter to fly to, or without an icon, shows nothing.
  if (!target || row == nullptr) co_return;

  for (int i = 0; i < _count; ++i) {
    engine::SceneObject* aim = target.Get();
    if (aim == nullptr) co_return;  // the counter went away mid-burst

    UI_MoveItemCont* unit = nullptr;
    for (const engine::Handle<UI_MoveItemCont>& pooled : pool_moveItemCont) {
      UI_MoveItemCont* candidate = pooled.Get();
      if (candidate != nullptr && !candidate->isActive()) {
        unit = candidate;
        break;
      }
    }
    if (unit == nullptr && static_cast<int>(pool_moveItemCont.size()) >= kMaxIcons) co_return;
    if (unit == nullptr) {
      engine::Transform* under = parent_forceTop ? &parent_forceTop->GetTransform() : nullptr;
      engine::SceneObject* made = GetWorld().Instantiate(pf_moveItemIcon, under);
      unit = made != nullptr ? made->GetComponent<UI_MoveItemCont>() : nullptr;
      if (unit == nullptr) {
        engine::Log::Error("UI_PoolManager: the icon template '", pf_moveItemIcon.name,
                           "' carries no UI_MoveItemCont");
        if (made != nullptr) GetWorld().Destroy(made);
        co_return;
      }
      pool_moveItemCont.push_back(unit);
    }

    unit->UnitActivate_SetPosi(row->icon, aim->GetTransform().Position(), _basePosi, i);
    if (SoundManager* sound = SoundManager::Inst()) sound->PlaySE(kIconLaunchSE, true);
    co_await engine::Async::DelayFrame(1);
  }
}

}  // namespace game
