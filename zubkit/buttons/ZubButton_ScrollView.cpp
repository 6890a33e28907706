/*
 * Hands begin, drag and end events unchanged to one enclosing scroll view, which ScrollRect finds.
 */
#include "zubkit/buttons/ZubButton_ScrollView.hpp"

#include "engine/core/SceneObject.hpp"

namespace Zubkit {

engine::ScrollView* ZubButton_ScrollView::ScrollRect() {
  // Looked up again only once the kept one is gone.
  if (!scrollRect_) scrollRect_.Reset(GetSceneObject().GetComponentInParent<engine::ScrollView>());
  return scrollRect_.Get();
}

// Without a scroll view the event is dropped. The kept handle sends the later events of a drag to
// the same view while it exists.
void ZubButton_ScrollView::OnBeginDrag(engine::PointerEventData& eventData) {
  if (engine::ScrollView* s = ScrollRect()) s->OnBeginDrag(eventData);
}

void ZubButton_ScrollView::OnDrag(engine::PointerEventData& eventData) {
  if (engine::ScrollView* s = ScrollRect()) s->OnDrag(eventData);
}

void ZubButton_ScrollView::OnEndDrag(engine::PointerEventData& eventData) {
  if (engine::ScrollView* s = ScrollRect()) s->OnEndDrag(eventData);
}

}  // namespace Zubkit
