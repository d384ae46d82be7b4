/*
 * Plays one theme at a time through the world's shared MusicPlayer and keeps what it is doing in
 * state. Awake claims the world's live instance and only then takes the player, so a copy that
 * loses the claim must not be asked to play. Play takes volume and state from the theme table, and
 * Update lowers the volume frame by frame while state is kFadingOut.
 */
#include "game/audio/GameMusicManager.h"

#include <array>

#include "game/LiveInstance.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace leapling {

GameMusicManager* GameMusicManager::InstanceIn(const lp::World& world) {
  return LiveInstance<GameMusicManager>::In(world);
}

namespace {

using M = GameMusicManager;

// Ties a theme's field name to the member that holds its clip. Reflect, Play and ThemeName share
// the one table, and a theme's position in it is the index Play takes.
struct Theme {
  const char* name;
  lp::AudioClipRef M::*clip;
  float defaultVol;
  int state;
};

// Each theme's loudness belongs to its mix, so it is kept next to the theme.
constexpr std::array<Theme, M::kThemeCount> kThemes{{
    {"MainMenuTheme", &M::MainMenuTheme, 1.0f, M::kMenuThemePlaying},
    {"MainTheme", &M::MainTheme, 1.0f, M::kLevelThemePlaying},
    {"UnderWorldTheme", &M::UnderWorldTheme, 0.95f, M::kLevelThemePlaying},
    {"CastleTheme", &M::CastleTheme, 0.75f, M::kLevelThemePlaying},
    {"UnderWaterTheme", &M::UnderWaterTheme, 0.85f, M::kLevelThemePlaying},
    {"DesertTheme", &M::DesertTheme, 0.84f, M::kLevelThemePlaying},
}};

bool IsThemeIndex(int index) { return index >= 0 && index < M::kThemeCount; }

}  // namespace

void GameMusicManager::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("isMuted", isMuted);
  v.Field("state", state);
  for (const Theme& theme : kThemes) v.Field(theme.name, this->*theme.clip);
  v.Field("defaultVol", defaultVol);
}

void GameMusicManager::Awake() {
  if (!LiveInstance<GameMusicManager>::Claim(*this)) {
    // The live instance keeps the music; this copy must not touch the shared player.
    world()->Destroy(gameObject());
    return;
  }
  world()->DontDestroyOnLoad(gameObject());
  state = kStopped;
  audioSource = &world()->System<lp::MusicPlayer>();
  defaultVol = 1;
}

void GameMusicManager::OnDestroy() {
  LiveInstance<GameMusicManager>::Release(*this);
}

void GameMusicManager::Update() {
  if (state == kFadingOut) FadeOut(lp::Time::deltaTime());
}

// At 60 frames a second each call takes 1.5 / 60 = 0.025 off the volume, so CastleTheme, starting
// from 0.75, is silent after about 30 frames.
void GameMusicManager::FadeOut(float deltaSeconds) {
  float lowered = audioSource->volume() - kFadePerSecond * deltaSeconds;
  if (lowered > 0) {
    audioSource->SetVolume(lowered);
    return;
  }
  // The theme runs on silently until the next Stop or Play.
  audioSource->SetVolume(0);
  state = kStopped;
}

void GameMusicManager::Play(int clip) {
  if (IsThemeIndex(clip)) {
    currentTheme_ = clip;
    defaultVol = kThemes[clip].defaultVol;
    state = kThemes[clip].state;
  }
  // While muted the theme still starts and defaultVol is already updated, so a later Unmute brings
  // it in at its own loudness.
  if (!isMuted) audioSource->SetVolume(defaultVol);
  // Before any theme was chosen the index is -1, and a call with an index outside the table starts
  // nothing.
  if (currentTheme_ >= 0) audioSource->Play(this->*kThemes[currentTheme_].clip);
}

void GameMusicManager::Pause() {
  audioSource->Pause();
  state = kPaused;
}

void GameMusicManager::Resume() {
  audioSource->Resume();
  state = kLevelThemePlaying;
}

void GameMusicManager::Stop() {
  audioSource->Stop();
  state = kStopped;
}

void GameMusicManager::Mute() {
  audioSource->SetVolume(0);
  isMuted = true;
}

void GameMusicManager::Unmute() {
  audioSource->SetVolume(defaultVol);
  isMuted = false;
}

const char* GameMusicManager::ThemeName() const {
  return currentTheme_ >= 0 ? kThemes[currentTheme_].name : nullptr;
}

}  // namespace leapling
