# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's compiler and linker flags, included by the project and by the build benchmark's reference
# program, so that both are built alike.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()
# Line tables only (-g1) unless told: backtraces still name each function, file and line, and the game's
# files compile in about three quarters of the time that full debug information takes. The Debian
# package is built with it full, as Debian builds its packages, for its debug symbols' package.
option(ALLUMETTES_FULL_DEBUG_INFO "Full debug information (-g) in RelWithDebInfo builds" OFF)
if(NOT ALLUMETTES_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

option(ALLUMETTES_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
if(ALLUMETTES_WERROR)
  add_compile_options(-Werror)
endif()
# g++ 12 at -O3 warns falsely (-Wrestrict) inside std::string wherever a short literal is assigned to a
# string or put before one (GCC bug 105329); g++ 14 does not.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

# Our code under AddressSanitizer and UndefinedBehaviorSanitizer; any finding stops the program.
# -O1 -g1: the sanitizers' own advice, line numbers in their reports, and half the compile time of -O2 -g.
option(ALLUMETTES_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ALLUMETTES_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all): stack protector,
# fortified libc calls, relocations made read-only once bound at start, and where the compiler has them
# for the target, stack clash and control-flow protection. Not under the sanitizers, whose checks the
# fortified calls would bypass; fortifying needs optimisation, so not in Debug builds either.
# Each flag only where the builder's own flags (CXXFLAGS, LDFLAGS, or the compiler's defaults) have none
# of its kind: a distribution's choice, a higher fortify level say, stands, and nothing is given twice.
if(NOT ALLUMETTES_SANITIZE)
  include(CheckCXXCompilerFlag)
  include(CheckCXXSourceCompiles)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  set(builder_compile_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
  set(builder_link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}}")
  # Each row: our flag, and a pattern of the builder's flags of its kind.
  foreach(row IN ITEMS "-fstack-protector-strong -f(no-)?stack-protector"
                       "-fstack-clash-protection -f(no-)?stack-clash-protection"
                       "-fcf-protection -f(no-)?cf-protection")
    string(REPLACE " " ";" row "${row}")
    list(GET row 0 flag)
    list(GET row 1 kind)
    if(builder_compile_flags MATCHES "${kind}")
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "ALLUMETTES_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      add_compile_options(${flag})
    endif()
  endforeach()
  # Some compilers fortify by default once optimising. Asked of the compiler alone: the builder's flags
  # are read just below, and may change while this answer stays in the cache.
  block(SCOPE_FOR VARIABLES)
    set(CMAKE_CXX_FLAGS "")
    set(CMAKE_REQUIRED_FLAGS -O2)
    check_cxx_source_compiles("#ifdef _FORTIFY_SOURCE\n#error fortified\n#endif\nint main() {}"
                              ALLUMETTES_COMPILER_ALONE_LEAVES_FORTIFY)
  endblock()
  if(ALLUMETTES_COMPILER_ALONE_LEAVES_FORTIFY AND NOT builder_compile_flags MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  # And the linker's: our -z keyword, and the pattern.
  foreach(row IN ITEMS "relro z,?(no)?relro" "now z,?(now|lazy)")
    string(REPLACE " " ";" row "${row}")
    list(GET row 0 keyword)
    list(GET row 1 kind)
    if(NOT builder_link_flags MATCHES "${kind}")
      add_link_options(-Wl,-z,${keyword})
    endif()
  endforeach()
endif()
