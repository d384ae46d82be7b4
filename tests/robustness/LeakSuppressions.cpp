// The SVG reader of SDL_image loses 16 bytes on every file it cannot read (seen with
// SDL_image 2.6 on text that is not SVG). The game meets a broken sprite once per run;
// the mutation test meets thousands, so in sanitizer builds the leak checker is told
// to leave SDL's own allocations alone here. Unused in other builds.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }
