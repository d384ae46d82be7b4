/*
 * Turns the hero and the main camera of a world into JSON for the run report. AddSections hands
 * the report two callbacks; each one asks for the current world when it is called, then passes it
 * to Hero or Camera, so no world is held between calls.
 */
#include "game/player/PlayerReport.h"

#include "game/player/PlayerController.h"
#include "platform/app/Report.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace leapling {

nlohmann::json PlayerReport::Hero(lp::World& world) {
  PlayerController* hero = world.FindObjectOfType<PlayerController>();
  if (!hero) return nullptr;
  lp::Vector3 p = hero->transform()->position();
  const char* form = lp::EnumValueName(PlayerController::PlayerStatesNames(), static_cast<int>(hero->playerState));
  // A missing enum name becomes an empty string, and a blink timer that has run below zero is
  // reported as 0.
  return {{"x", p.x},
          {"y", p.y},
          {"vx", hero->playerVelocity.x},
          {"vy", hero->playerVelocity.y},
          {"form", form ? form : ""},
          {"dying", hero->isDying},
          {"invincible", hero->isInvincible},
          {"blinkLeft", std::max(0.f, hero->HurtInvincibleTimeLeft)}};
}

nlohmann::json PlayerReport::Camera(lp::World& world) {
  lp::Camera* camera = lp::Camera::MainIn(world);
  if (!camera) return nullptr;
  lp::Vector3 p = camera->transform()->position();
  return {{"x", p.x}, {"y", p.y}};
}

void PlayerReport::AddSections() {
  lp::Report::AddSection("hero", [] { return lp::World::Current() ? Hero(*lp::World::Current()) : nullptr; });
  lp::Report::AddSection("camera", [] { return lp::World::Current() ? Camera(*lp::World::Current()) : nullptr; });
}

}  // namespace leapling
