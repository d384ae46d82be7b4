// Drawing cost with the software renderer at 1280x720 (the headless display): 2,000
// sprites a frame, upright, mirrored (half of them, as walkers facing left), or turned
// to any angle, which takes SDL's slow path; and the interface's labels with a number
// that changes every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "platform/core/AssetPaths.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIComponents.h"

namespace {

constexpr int kSprites = 2000;
// AddSprites picks from this list with a literal `% 6`, so a pose added or removed here needs that
// number changed too.
const char* kPoses[] = {"hero/idle", "hero/walk1", "hero/walk2", "hero/walk3", "hero/jump", "hero/swim1"};

// Each benchmark function builds its own Scene, so the display is opened and closed again every
// time the library calls that function, outside the timed loop.
struct Scene {
  std::unique_ptr<lp::World> world = std::make_unique<lp::World>();

  Scene() {
    lp::AssetPaths::SetRoots({LEAPLING_SOURCE_DIR});
    std::string error;
    // A failed open ends the constructor with an exception, and the destructor then does not run,
    // so Close is not called for it.
    if (!lp::Display::Instance().Open({.headless = true}, &error)) throw std::runtime_error(error);
    world->MakeCurrent();
    lp::GameObject* eye = world->CreateObject("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<lp::Camera>();
  }
  ~Scene() {
    // Members are destroyed only after this body, so without the explicit reset the world would
    // still be alive when the display closes.
    world.reset();
    lp::Display::Instance().Close();
  }

  enum class Pose { Upright, HalfMirrored, Turned };

  void AddSprites(Pose pose) {
    // The fixed seed repeats the same layout in every run. Upright and HalfMirrored share their
    // positions; Turned draws a third number per sprite, so its positions differ from the second
    // sprite on.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-9.5f, 9.5f), y(-5.f, 5.f), angle(0.f, 360.f);
    for (int i = 0; i < kSprites; ++i) {
      lp::GameObject* g = world->CreateObject("sprite");
      g->transform()->SetPosition({x(random), y(random), 0});
      // Odd sprites only, so the mirrored ones show just the odd entries of kPoses: walk1, walk3
      // and swim1.
      if (pose == Pose::HalfMirrored && i % 2) g->transform()->SetLocalScale({-1.f, 1.f, 1.f});
      if (pose == Pose::Turned) g->transform()->SetLocalRotation(angle(random));
      auto* r = g->AddComponent<lp::SpriteRenderer>();
      r->sprite.name = kPoses[i % 6];
      // 5 and 6 share no factor, so every pose occurs at every order within 30 sprites.
      r->sortingOrder = i % 5;
    }
  }
};

void DrawFrames(benchmark::State& state, Scene::Pose pose) {
  Scene scene;
  scene.AddSprites(pose);
  lp::Display& display = lp::Display::Instance();
  display.DrawFrame(*scene.world);  // rasterises the sprites once
  for (auto _ : state) display.DrawFrame(*scene.world);
  state.counters["sprites"] = display.lastCounts().sprites;
  // kIsRate divides the frame count by the elapsed time.
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Draw2000UprightSprites(benchmark::State& state) { DrawFrames(state, Scene::Pose::Upright); }
BENCHMARK(BM_Draw2000UprightSprites)->Unit(benchmark::kMillisecond);

void BM_Draw2000SpritesHalfMirrored(benchmark::State& state) { DrawFrames(state, Scene::Pose::HalfMirrored); }
BENCHMARK(BM_Draw2000SpritesHalfMirrored)->Unit(benchmark::kMillisecond);

void BM_Draw2000TurnedSprites(benchmark::State& state) { DrawFrames(state, Scene::Pose::Turned); }
BENCHMARK(BM_Draw2000TurnedSprites)->Unit(benchmark::kMillisecond);

// Twenty labels, the first a number that changes every frame (a score or a timer).
void BM_DrawLabelsWithAChangingNumber(benchmark::State& state) {
  Scene scene;
  lp::RegisterUIComponents();
  lp::GameObject* canvas = scene.world->CreateObject("Canvas");
  canvas->AddComponent<lp::Canvas>();
  std::vector<lp::Text*> labels;
  for (int i = 0; i < 20; ++i) {
    lp::GameObject* g = scene.world->CreateObject("Label", canvas);
    auto* rt = g->AddComponent<lp::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.f, 1.f};
    rt->pivot = {0.f, 1.f};
    // Four columns and five rows from the top left corner: label 7 is in column 3, row 1, at (920,
    // -140). The row relies on integer division before the cast.
    rt->anchoredPosition = {20.f + 300.f * static_cast<float>(i % 4), -20.f - 120.f * static_cast<float>(i / 4)};
    rt->sizeDelta = {280, 100};
    auto* text = g->AddComponent<lp::Text>();
    text->text = "Label " + std::to_string(i);
    text->fontSize = 40;
    text->effect = lp::TextEffect::Outline;
    labels.push_back(text);
  }
  lp::Display& display = lp::Display::Instance();
  int frame = 0;
  for (auto _ : state) {
    // Starting at 100000 keeps the label six digits wide for the first 900,000 frames. No frame is
    // drawn before the loop, so first-time work is timed here, unlike in DrawFrames.
    labels[0]->text = std::to_string(100000 + frame++);
    display.DrawFrame(*scene.world);
  }
  state.counters["glyphsRasterised"] = display.glyphsRasterised();
  state.counters["glyphs"] = display.lastCounts().glyphs;
}
BENCHMARK(BM_DrawLabelsWithAChangingNumber)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
