#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed desktop entry and metainfo pass their validators, the metainfo both AppStream's and
# appstream-glib's with nothing but the findings packaging/accepted_findings.txt accepts, and what they
# name is installed.
source "$(dirname "$0")/common.sh"
needs desktop-file-validate appstreamcli appstream-util
prefix=$(install_into_scratch)
desktop=$prefix/$DATAROOTDIR/applications/$APP_ID.desktop
metainfo=$prefix/$DATAROOTDIR/metainfo/$APP_ID.metainfo.xml

# Both validators on a metainfo file; prints what is not accepted.
unaccepted_validator_findings() {
    unaccepted_metainfo_findings "$1"
    unaccepted_appstream_util_findings "$1"
}

desktop-file-validate "$desktop" || fail "desktop-file-validate"
unaccepted_validator_findings "$metainfo" >"$SCRATCH/left"
[ ! -s "$SCRATCH/left" ] || { cat "$SCRATCH/left" >&2; fail "AppStream findings not accepted in packaging/accepted_findings.txt"; }

exec_program=$(desktop_value "$desktop" Exec)
[ -x "$prefix/$BINDIR/$exec_program" ] || fail "Exec=$exec_program is not the installed program"
icon=$(desktop_value "$desktop" Icon)
for size in "${ICON_SIZES[@]}"; do
    [ -f "$prefix/$DATAROOTDIR/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no ${size}x$size icon named Icon=$icon"
done
[ -f "$prefix/$DATAROOTDIR/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named Icon=$icon"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $(basename "$desktop")"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo's id is not $APP_ID"
[ "$(desktop_value "$desktop" 'Name\[fr\]')" = "Jeu des allumettes" ] || fail "Name[fr] is not the game's French name"
grep -Fxq "Categories=Game;LogicGame;KidsGame;" "$desktop" || fail "the desktop entry does not file the game under KidsGame"
grep -q "<category>KidsGame</category>" "$metainfo" || fail "the metainfo does not file the game under KidsGame"
# A catalog reads a language without a percentage as unknown; a store hides what a screen cannot show.
grep -Fq '<lang percentage="100">fr</lang>' "$metainfo" || fail "the metainfo does not say the game is all in French"
grep -q '<display_length compare="ge" side="shortest">' "$metainfo" || fail "the metainfo does not tell the screen the window needs"

# The release notes in the metainfo are NEWS's, newest first.
news_heading=$(sed -n '1s/^[^ ]* \([^ ]*\) (\(.*\))$/\1 \2/p' "$prefix/$DOCDIR/NEWS")
release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)">.*/\1 \2/p' "$metainfo" | head -n 1)
[ -n "$news_heading" ] && [ "$release" = "$news_heading" ] ||
    fail "the metainfo's newest release is '$release', NEWS's '$news_heading'"

# The screenshots are in the metainfo when the build names the web folder that holds them, and only then.
address=$(sed -n 's/^ALLUMETTES_SCREENSHOTS_URL:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
if [ -z "$address" ]; then
    ! grep -q "<screenshot" "$metainfo" || fail "screenshots in the metainfo of a build without their address"
else
    grep -q "<screenshots>" "$metainfo" || fail "no screenshots in the metainfo, though the build gives their address"
fi

# A build given an address (its trailing slash is not doubled) names docs/'s four screenshots there, at
# their own sizes and each at least the 624×351 that software stores ask for, the game under way first,
# with captions of at most 50 characters, and still passes the validators.
configured=$SCRATCH/configured
cmake -S "$SOURCE" -B "$configured" -DBUILD_TESTING=OFF \
    -DALLUMETTES_SCREENSHOTS_URL=https://jeu-des-allumettes.invalid/captures/ >"$SCRATCH/configure.log" ||
    { cat "$SCRATCH/configure.log" >&2; fail "configuring with a screenshot address"; }
shown=$configured/packaging/$APP_ID.metainfo.xml
unaccepted_validator_findings "$shown" >"$SCRATCH/left"
[ ! -s "$SCRATCH/left" ] || { cat "$SCRATCH/left" >&2; fail "AppStream findings with screenshots not accepted"; }
grep -o '<image[^>]*>[^<]*</image>' "$shown" >"$SCRATCH/images" || fail "no screenshot image in $shown"
cat "$SCRATCH/images"
[ "$(wc -l <"$SCRATCH/images")" -eq 4 ] || fail "not four screenshots"
head -n 1 "$SCRATCH/images" | grep -q '/mid-game\.png<' || fail "the first screenshot is not the game under way"
grep -q '<screenshot type="default">' "$shown" || fail "no default screenshot"
for name in mid-game game-over rejouer-framed loaded; do
    picture=$SOURCE/docs/$name.png
    [ -f "$picture" ] || fail "no docs/$name.png"
    size=$(png_size "$picture")
    grep -Fxq "<image type=\"source\" width=\"${size%x*}\" height=\"${size#*x}\">https://jeu-des-allumettes.invalid/captures/$name.png</image>" \
        "$SCRATCH/images" || fail "docs/$name.png ($size) is not named at its size under the address"
    [ "${size%x*}" -ge 624 ] && [ "${size#*x}" -ge 351 ] || fail "docs/$name.png ($size) is under 624x351"
done
sed -n 's/.*<caption[^>]*>\(.*\)<\/caption>.*/\1/p' "$shown" >"$SCRATCH/captions"
[ "$(wc -l <"$SCRATCH/captions")" -eq 8 ] || fail "not an English and a French caption for each screenshot"
while IFS= read -r caption; do
    [ "$(printf '%s' "$caption" | LC_ALL=C.UTF-8 wc -m)" -le 50 ] || fail "the caption '$caption' is over 50 characters"
done <"$SCRATCH/captions"
