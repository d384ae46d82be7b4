# Shadow headers that keep SDL and Box2D out of the game library.
#
# Debian installs Box2D's headers (box2d/...) and SDL's (SDL2/...) below /usr/include,
# which every compile searches, so leaving their include paths out is not enough: a game
# file could still write #include <box2d/box2d.h> or <SDL2/SDL.h>. For every header of
# both libraries this writes a same-named header into a folder that the game searches
# first, and that header stops the compile with a message naming the rule.

function(leapling_write_shadow folder name)
  file(WRITE ${folder}/${name}
       "#error \"game code may not include ${name}: SDL and Box2D stay inside platform/ (see docs/architecture.md)\"\n")
endfunction()

# Sets `out_var` to the shadow folder, made at configure time.
function(leapling_game_boundary out_var)
  set(folder ${CMAKE_BINARY_DIR}/game-boundary)
  file(REMOVE_RECURSE ${folder})
  # SDL and its companion libraries (SDL_image, SDL_mixer, SDL_ttf) share one folder.
  foreach(dir ${SDL2_INCLUDE_DIRS})
    if(EXISTS ${dir}/SDL.h)
      file(GLOB sdl_headers RELATIVE ${dir} ${dir}/*.h)
      foreach(header ${sdl_headers})
        leapling_write_shadow(${folder} ${header})
        leapling_write_shadow(${folder} SDL2/${header})
      endforeach()
    endif()
  endforeach()
  get_target_property(box2d_dirs box2d::box2d INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir ${box2d_dirs} /usr/include /usr/local/include)
    if(EXISTS ${dir}/box2d/box2d.h)
      file(GLOB box2d_headers RELATIVE ${dir} ${dir}/box2d/*.h)
      foreach(header ${box2d_headers})
        leapling_write_shadow(${folder} ${header})
      endforeach()
    endif()
  endforeach()
  if(NOT EXISTS ${folder}/box2d/box2d.h OR NOT EXISTS ${folder}/SDL.h)
    message(FATAL_ERROR "cannot find the SDL and Box2D headers to keep them out of game/")
  endif()
  set(${out_var} ${folder} PARENT_SCOPE)
endfunction()
