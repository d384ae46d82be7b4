/*
 * Announces received gems by writing their number and choosing one of six heap pictures by size.
 * HeapFor turns the count into a heap number through a table of upper limits, and Display maps
 * that number to a sprite.
 */
#include "game/ui/GemsUnlockedPanel.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace leapling {

namespace {
// The largest count each heap shows; above the last, the sixth heap.
constexpr int kHeapLimits[] = {100, 300, 600, 1500, 3000};
}  // namespace

void GemsUnlockedPanel::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Required("gemsText", gemsText);
  v.Required("gemsImage", gemsImage);
  v.Field("gems1", gems1);
  v.Field("gems2", gems2);
  v.Field("gems3", gems3);
  v.Field("gems4", gems4);
  v.Field("gems5", gems5);
  v.Field("gems6", gems6);
}

int GemsUnlockedPanel::HeapFor(int gemsCount) {
  int heap = 1;
  for (int limit : kHeapLimits) {
    // Limits are inclusive: 100 gives heap 1, 101 gives heap 2, and 3001 passes every limit and
    // leaves the loop with 6. Zero falls into heap 1.
    if (gemsCount <= limit) return heap;
    ++heap;
  }
  return heap;
}

void GemsUnlockedPanel::Display(int gemsCount) {
  gemsText->text = std::to_string(gemsCount);
  const std::array<const lp::SpriteRef*, 6> heaps = {&gems1, &gems2, &gems3, &gems4, &gems5, &gems6};
  // Heaps count from 1 and the array from 0, hence the subtraction.
  gemsImage->sprite = *heaps[HeapFor(gemsCount) - 1];
}

void GemsUnlockedPanel::DeactivateObject() { gameObject()->SetActive(false); }

}  // namespace leapling
