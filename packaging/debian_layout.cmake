# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the staged install, before it builds the Debian package: Debian's policy puts a game's
# program in /usr/games, while a plain install keeps it in bin/ where a user's PATH looks.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(program ${root}/games/${CPACK_ALLUMETTES_PROGRAM})
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/${CPACK_ALLUMETTES_PROGRAM} ${program})
# CPack then splits the debug information off and strips the program, but leaves the compilers' notes
# (.comment, .note), which Debian's own stripping removes as well.
execute_process(COMMAND ${CPACK_ALLUMETTES_OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB left ${root}/bin/*)
if(left)
  message(FATAL_ERROR "bin/ holds more than the game: ${left}")
endif()
file(REMOVE_RECURSE ${root}/bin)
