/*
 * Builds the table of data kinds: a lister names the files of a kind in a given sandbox, and a
 * loader turns what the real reader does into a LoadOutcome. Readers that throw go through
 * Guarded, which maps one error type to Refused; physics settings, the store and sprites have
 * adapters of their own. PrepareLoaders has to run before a load, and the sandbox needs
 * ExtraDataFiles and CreateGeneratedFiles for the kinds that lie outside scenes/.
 */
#include "DataKinds.h"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "SampleEventListener.h"
#include "game/services/GameLinks.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/app/Engine.h"
#include "platform/app/GameEntry.h"
#include "platform/core/World.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneCatalog.h"
#include "platform/data/SvgNumbers.h"
#include "platform/data/SvgSize.h"
#include "platform/input/InputScript.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/render/SortingLayers.h"
#include "platform/store/KeyValueStore.h"

namespace lp::robustness {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStoreFile = "save/progress.store";
constexpr const char* kStoreText =
    "# leapling key-value store 1\n"
    "IsSoundEnabled=1\n"
    "gemsOwned=17\n"
    "levelsUnlocked=4\n"
    "starsLevel_1=3\n"
    "\n"
    "# written by hand\n"
    "viewedComic=0\n";

// Cuts by length alone, so `relative` must really start with `folder`, slash included, and end
// with `suffix`. For "scenes/prefabs/Gem.json" the lengths are 23 - 15 - 5 = 3, which leaves
// "Gem"; a subfolder stays in the stem.
std::string StemOf(const std::string& relative, const std::string& folder, const std::string& suffix) {
  return relative.substr(folder.size(), relative.size() - folder.size() - suffix.size());
}

void ForgetCachedData() {
  PrefabLibrary::Clear();
  AnimationLibrary::Instance().Clear();
}

// Runs a loader that reports faults by throwing `Error`.
template <class Error, class Load>
LoadOutcome Guarded(Load load) {
  // Cleared before the load, so that a prefab or clip kept from an earlier case cannot stand in
  // for the file as it is now.
  ForgetCachedData();
  try {
    load();
    return {};
  } catch (const Error& e) {
    // Only `Error` counts as a refusal; an exception of another type passes through to the caller
    // and shows up as a broken promise.
    return {LoadOutcome::Kind::Refused, e.what()};
  }
}

// Replaces the whole catalogue with one entry, which stays there afterwards. An empty `map` builds
// the scene file on its own.
LoadOutcome LoadSceneWithMap(const std::string& sceneFile, const std::string& map) {
  return Guarded<LoadError>([&] {
    SceneCatalog::SetEntries({{"mutant", sceneFile, map}});
    SceneCatalog::Build("mutant");
  });
}

std::function<std::vector<std::string>(const DataSandbox&)> FilesIn(std::string folder, std::string suffix,
                                                                   bool recursive = false) {
  // Copies the arguments, because the returned function outlives this call; the folder is read
  // when a test asks for the list.
  return [=](const DataSandbox& sandbox) { return sandbox.FilesIn(folder, suffix, recursive); };
}

std::function<std::vector<std::string>(const DataSandbox&)> Only(std::vector<std::string> files) {
  return [=](const DataSandbox&) { return files; };
}

// Scene files are every scenes/*.json except the settings files beside them.
std::vector<std::string> SceneFiles(const DataSandbox& sandbox) {
  // The listing does not descend, so prefabs and animations stay out. A new settings file directly
  // in scenes/ must join the exclusions, or it would be built as a scene.
  std::vector<std::string> scenes;
  for (const auto& file : sandbox.FilesIn("scenes", ".json", false))
    if (file != "scenes/build.json" && file != "scenes/physics.json" && file != "scenes/sorting.json" &&
        file != leapling::GameLinks::kFile)
      scenes.push_back(file);
  return scenes;
}

// Faults come back as a false result with a text, so Guarded is not needed. A successful load
// changes settings for the whole program, which is why this kind has a reset.
LoadOutcome LoadPhysics(const DataSandbox& sandbox, const std::string& relative) {
  std::string error;
  if (PhysicsSettings::Load(sandbox.PathOf(relative), &error)) return {};
  return {LoadOutcome::Kind::Refused, error};
}

// The outcome is judged from outside: the bytes before and after, the files left in the folder,
// and what was said on standard error.
LoadOutcome LoadStore(const DataSandbox& sandbox, const std::string& relative) {
  const std::string path = sandbox.PathOf(relative);
  const std::string written = lp::testing::TemporaryFolder::Read(path);
  std::ostringstream said;
  std::streambuf* previous = std::cerr.rdbuf(said.rdbuf());
  {
    // The inner scope destroys the store while standard error is still captured, so the checks
    // below also see whatever closing it writes or prints.
    KeyValueStore store;
    store.Open(path);
  }
  std::cerr.rdbuf(previous);
  const std::string aside = path + ".corrupt-1";
  std::error_code ec;
  // With nothing moved aside the store was accepted, and then it must be both unchanged and
  // silent.
  if (!fs::exists(aside, ec)) {
    if (lp::testing::TemporaryFolder::Read(path) != written) return {LoadOutcome::Kind::Violated, "the store file changed in place"};
    if (!said.str().empty()) return {LoadOutcome::Kind::Violated, "kept the file but said: " + said.str()};
    return {};
  }
  if (fs::exists(path, ec)) return {LoadOutcome::Kind::Violated, "moved the file aside and wrote a new one"};
  if (lp::testing::TemporaryFolder::Read(aside) != written) return {LoadOutcome::Kind::Violated, "the file moved aside lost bytes"};
  // The first newline must also be the last character. "a\n" passes with 1 == 2 - 1; "a\nb\n"
  // fails with 1 against 3, and a text without a newline fails too.
  if (said.str().empty() || said.str().find('\n') != said.str().size() - 1)
    return {LoadOutcome::Kind::Violated, "expected one line on standard error, got: " + said.str()};
  return {LoadOutcome::Kind::Refused, said.str()};
}

// The steps of the sprite catalogue and the atlas: the size, the check of the numbers,
// then the SVG reader, which draws only what passed the check.
LoadOutcome LoadSprite(const DataSandbox& sandbox, const std::string& relative) {
  // The result is dropped: reading the size matters here only for not crashing or throwing.
  SvgSize::Read(sandbox.PathOf(relative));
  const std::string text = lp::testing::TemporaryFolder::Read(sandbox.PathOf(relative));
  if (!SvgNumbers::AllWithin(text)) return {};
  // The stream reads `text` in place, so the string must outlive it. An empty file gives no stream
  // and still counts as loaded.
  if (SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))) {
    if (SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, 32, 32)) SDL_FreeSurface(drawn);
    // The sized SVG reader leaves its source open, so it is closed here whether or not a surface
    // came back.
    SDL_RWclose(source);
  }
  return {};
}

using FileList = std::function<std::vector<std::string>(const DataSandbox&)>;
using Loader = std::function<LoadOutcome(const DataSandbox&, const std::string& relative)>;

// Leaves `reset`, `alsoNamed` and `neverBlamed` empty; a kind that needs them sets them on the
// result before it is added to the list.
DataKind MakeKind(std::string name, bool isJson, FileList files, Loader load) {
  DataKind kind;
  kind.name = std::move(name);
  kind.isJson = isJson;
  kind.files = std::move(files);
  kind.load = std::move(load);
  return kind;
}

// For readers whose documented error is LoadError. `load` is copied into the returned function,
// which is kept as long as the table.
Loader ThrowingLoader(std::function<void(const DataSandbox&, const std::string& relative)> load) {
  return [load](const DataSandbox& sandbox, const std::string& relative) {
    return Guarded<LoadError>([&] { load(sandbox, relative); });
  };
}

std::vector<DataKind> MakeDataKinds() {
  std::vector<DataKind> kinds;
  kinds.push_back(MakeKind("scene", true, SceneFiles, [](const DataSandbox&, const std::string& r) {
    // The catalogue takes names below scenes/, so "scenes/Menu.json" is passed as "Menu.json".
    return LoadSceneWithMap(r.substr(std::string("scenes/").size()), "");
  }));
  kinds.push_back(MakeKind("prefab", true, FilesIn("scenes/prefabs", ".json"),
                           ThrowingLoader([](const DataSandbox&, const std::string& r) {
                             PrefabLibrary::Get(StemOf(r, "scenes/prefabs/", ".json"));
                           })));
  kinds.push_back(MakeKind("build order", true, Only({"scenes/build.json"}),
                           ThrowingLoader([](const DataSandbox&, const std::string& r) { SceneCatalog::Load(r); })));
  kinds.push_back(MakeKind("animation clip", true, FilesIn("scenes/animations/", ".clip.json", true),
                           ThrowingLoader([](const DataSandbox&, const std::string& r) {
                             // Clips are listed recursively and asked for by stem:
                             // "scenes/animations/hero/run.clip.json" becomes "hero/run".
                             AnimationLibrary::Instance().Clip(StemOf(r, "scenes/animations/", ".clip.json"));
                           })));
  kinds.push_back(MakeKind("animator controller", true, FilesIn("scenes/animations/", ".controller.json", true),
                           ThrowingLoader([](const DataSandbox&, const std::string& r) {
                             AnimationLibrary::Instance().Controller(
                                 StemOf(r, "scenes/animations/", ".controller.json"));
                           })));
  DataKind map = MakeKind("level map", true, FilesIn("scenes/levels", ".tmj"),
                          [](const DataSandbox&, const std::string& r) {
                            return LoadSceneWithMap("LevelShell.json", r.substr(std::string("scenes/").size()));
                          });
  map.neverBlamed = "LevelShell.json";
  kinds.push_back(map);
  // A tileset is read through the map that uses it.
  DataKind tileset = MakeKind("tileset", true, FilesIn("scenes/tilesets", ".tsj"),
                              [](const DataSandbox&, const std::string&) {
                                // The file's name is not used: level 1 is loaded whichever tileset
                                // is broken, so a fault is noticed only in a tileset that this map
                                // reads.
                                return LoadSceneWithMap("LevelShell.json", "levels/1.tmj");
                              });
  // Must name the map loaded just above; change both together.
  tileset.alsoNamed = "1.tmj";
  tileset.neverBlamed = "LevelShell.json";
  kinds.push_back(tileset);
  // After each physics or sorting case the shipped names come back.
  DataKind physics = MakeKind("physics settings", true, Only({"scenes/physics.json"}), LoadPhysics);
  // Must run after the file is restored, since it reads the settings again. A failure here is
  // thrown as a plain runtime error, so it cannot pass for a refusal.
  physics.reset = [] {
    std::string error;
    if (!LoadEngineSettings(&error)) throw std::runtime_error(error);
  };
  kinds.push_back(physics);
  // The loader takes no path and finds the file through the asset roots, so the sandbox must be
  // the first root for the broken copy to be read.
  DataKind sorting = MakeKind("sorting layers", true, Only({"scenes/sorting.json"}),
                              ThrowingLoader([](const DataSandbox&, const std::string&) { SortingLayers::Load(); }));
  sorting.reset = [] { SortingLayers::Load(); };
  kinds.push_back(sorting);
  kinds.push_back(MakeKind("links", true, Only({leapling::GameLinks::kFile}),
                           ThrowingLoader([](const DataSandbox&, const std::string& r) { leapling::GameLinks::Load(r); })));
  kinds.push_back(MakeKind("input script", false, FilesIn("tests/scenarios", ".txt"),
                           [](const DataSandbox& sandbox, const std::string& r) {
                             // Scripts have an error type of their own, so this calls Guarded
                             // directly; a LoadError from here would escape.
                             return Guarded<InputScriptError>([&] { InputScript::Load(sandbox.PathOf(r)); });
                           }));
  kinds.push_back(MakeKind("store", false, Only({kStoreFile}), LoadStore));
  // A sprite has no refusal: a file without a usable size, or one the SVG reader cannot
  // draw, becomes a placeholder. Only a crash or an exception breaks the promise.
  kinds.push_back(MakeKind("sprite", false, FilesIn("assets/sprites", ".svg", true), LoadSprite));
  return kinds;
}

}  // namespace

void PrepareLoaders() {
  static bool prepared = false;
  if (prepared) return;
  // Set before the work starts, so the classes are not registered twice even if reading the
  // settings throws.
  prepared = true;
  RegisterEngineComponents();
  RegisterGame();
  SampleEventListener::Register();
  std::string error;
  if (!LoadEngineSettings(&error)) throw std::runtime_error(error);
}

// GoogleTest finds this by the argument's namespace and prints the kind's name in place of its raw
// bytes.
void PrintTo(const DataKind& kind, std::ostream* out) { *out << kind.name; }

const std::vector<DataKind>& AllDataKinds() {
  static const std::vector<DataKind> kinds = MakeDataKinds();
  return kinds;
}

// Walks the source tree, because the list is needed to construct the sandbox. The script kind
// lists what was copied, so these two scripts are its whole set.
std::vector<std::string> ExtraDataFiles() {
  std::vector<std::string> files = {"tests/scenarios/level1_play.txt", "tests/scenarios/level1_run.txt"};
  const fs::path source(LEAPLING_SOURCE_DIR);
  for (const auto& entry : fs::recursive_directory_iterator(source / "assets/sprites"))
    if (entry.is_regular_file() && entry.path().extension() == ".svg")
      files.push_back(fs::relative(entry.path(), source).string());
  return files;
}

// Call this before the store kind is loaded or restored: the store is not among the copied files.
void CreateGeneratedFiles(DataSandbox& sandbox) { sandbox.Create(kStoreFile, kStoreText); }

}  // namespace lp::robustness
