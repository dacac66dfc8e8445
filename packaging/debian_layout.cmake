# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the staged install, before it builds the Debian package. CPack then splits the debug
# information off and strips the program, but leaves the compilers' notes (.comment, .note), which
# Debian's own stripping removes as well. The program is where the build's CMAKE_INSTALL_BINDIR puts it:
# games/ for Debian's policy, as scripts/package configures it.
set(program ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_ALLUMETTES_PROGRAM})
execute_process(COMMAND ${CPACK_ALLUMETTES_OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                COMMAND_ERROR_IS_FATAL ANY)
