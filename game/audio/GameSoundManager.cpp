/*
 * Plays short effects by name through the AudioSource on its own object, which Awake must fetch
 * before any playback call. One table of name, loudness and clip member drives reflection, lookup
 * and counting, so the three agree on the set of effects. Play finds the entry, counts the call in
 * a map held by the current engine context, and plays the clip; PlayCounts hands that map to the
 * report.
 */
#include "game/audio/GameSoundManager.h"

#include <cassert>

#include "platform/audio/AudioSource.h"
#include "platform/core/EngineContext.h"
#include "platform/core/GameObject.h"

namespace leapling {

namespace {

using G = GameSoundManager;

// The loudness of each effect is part of its sound design, so it lives with the name.
constexpr std::array<G::Effect, G::kEffectCount> kEffects{{
    {"collectableAppears", 0.7f, &G::collectableAppears},
    {"coinEarned", 0.8f, &G::coinEarned},
    {"floatingCoinCollected", 0.5f, &G::floatingCoinCollected},
    {"playerJumps", 0.5f, &G::playerJumps},
    {"playerShoots", 0.4f, &G::playerShoots},
    {"bulletExplodes", 0.65f, &G::bulletExplodes},
    {"TransitUp", 0.5f, &G::TransitUp},
    {"TransitDown", 0.66f, &G::TransitDown},
    {"enemyKilled", 0.755f, &G::enemyKilled},
    {"enemyFlattened", 0.5f, &G::enemyFlattened},
    {"brickBumped", 0.95f, &G::brickBumped},
    {"brickSmashed", 0.665f, &G::brickSmashed},
    {"flagPulled", 0.48f, &G::flagPulled},
    {"playerDies", 0.62f, &G::playerDies},
    {"starAppears", 0.82f, &G::starAppears},
    {"clockTicking", 0.56f, &G::clockTicking},
    {"fireball", 1.0f, &G::fireball},
    {"cannon", 1.0f, &G::cannon},
    {"springDown", 0.78f, &G::springDown},
    {"springUp", 0.72f, &G::springUp},
    {"buttonClicked", 0.33f, &G::buttonClicked},
    {"balloon", 1.0f, &G::balloon},
}};

// Starts every effect at 0, so that one which never plays still appears in the report.
std::map<std::string, int> MakeZeroCounts() {
  std::map<std::string, int> counts;
  for (const G::Effect& effect : kEffects) counts[effect.name] = 0;
  return counts;
}

// Kept for the whole run, across scenes, for the report.
struct PlayCountsOfRun {
  std::map<std::string, int> counts = MakeZeroCounts();
};

// The counts belong to the engine context and not to a component, so they outlast the manager that
// added to them.
std::map<std::string, int>& Counts() { return lp::EngineContext::Current().Get<PlayCountsOfRun>().counts; }

}  // namespace

const std::array<GameSoundManager::Effect, GameSoundManager::kEffectCount>& GameSoundManager::Effects() {
  return kEffects;
}

void GameSoundManager::Reflect(lp::FieldVisitor& v) {
  Component::Reflect(v);
  v.Field("volume", volume);
  // The table's name doubles as the data field's name, so renaming an effect also changes which
  // field its clip is read from.
  for (const Effect& effect : kEffects) v.Field(effect.name, this->*effect.clip);
}

void GameSoundManager::Awake() {
  audioSource = GetComponent<lp::AudioSource>();
  assert(audioSource && "the sound-effect player plays through its own audio source");
}

// The match is exact, including case: "TransitUp" is found, "transitUp" is not. The result points
// into the constant table, so it stays valid for the whole run.
const GameSoundManager::Effect* GameSoundManager::FindEffect(const std::string& name) {
  for (const Effect& effect : kEffects)
    if (name == effect.name) return &effect;
  return nullptr;
}

void GameSoundManager::Play(const std::string& clipName) {
  const Effect* effect = FindEffect(clipName);
  // An unknown name or an inactive source ends the call silently, as does an unset clip below, and
  // none of them is counted.
  if (!effect || !audioSource->isActiveAndEnabled()) return;
  const lp::AudioClipRef& clip = this->*effect->clip;
  if (clip.name.empty()) return;
  // Counted whether or not a mixer channel was free, so that headless runs report the
  // same figures every time.
  ++Counts()[effect->name];
  // With volume at 0.5, coinEarned is played at 0.5 * 0.8 = 0.4.
  audioSource->PlayOneShot(clip, volume * effect->factor);
}

void GameSoundManager::Stop() {
  audioSource->Stop();
}

// Changes the source's volume, not the manager's own volume field, so the scaling used in Play is
// unchanged after Unmute.
void GameSoundManager::Mute() {
  audioSource->volume = 0;
}

void GameSoundManager::Unmute() {
  audioSource->volume = 1;
}

void GameSoundManager::Pause() {
  audioSource->Pause();
}

void GameSoundManager::UnPause() {
  audioSource->UnPause();
}

// Gives a reference to the running counts, not a snapshot, so later plays show through it.
const std::map<std::string, int>& GameSoundManager::PlayCounts() { return Counts(); }


}  // namespace leapling
