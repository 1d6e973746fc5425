#!/usr/bin/env bash
# Installs the build into a temporary prefix, plays a short replay with the installed
# program from another folder, and validates the launcher and the metainfo.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/kidskitchen share/kidskitchen/kitchen_main_bg.png \
         share/applications/org.kidskitchen.KidsKitchen.desktop \
         share/applications/org.kidskitchen.KidsKitchen.OneSwitch.desktop \
         share/metainfo/org.kidskitchen.KidsKitchen.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.kidskitchen.KidsKitchen.svg \
         share/icons/hicolor/256x256/apps/org.kidskitchen.KidsKitchen.png \
         share/icons/hicolor/64x64/apps/org.kidskitchen.KidsKitchen.png share/kidskitchen/icon/kidskitchen-64.png \
         share/man/man6/kidskitchen.6; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# Moved after installing, and run from elsewhere: the pictures are still found.
mv "$prefix" "$prefix.moved"; prefix=$prefix.moved
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
cat > "$elsewhere/short.replay" <<'REPLAY'
expect scene Home_Screen
tap 512 384
wait 1.5
REPLAY
cd "$elsewhere"
"$prefix/bin/kidskitchen" --headless --replay short.replay 2>err.txt || { cat err.txt; exit 1; }
if grep -q "missing" err.txt; then cat err.txt; exit 1; fi
# The one-switch launcher's options, headless: a press on the home screen plays.
switch=$(sed -n 's/^Exec=kidskitchen //p' "$prefix/share/applications/org.kidskitchen.KidsKitchen.OneSwitch.desktop")
[[ "$switch" == *"--assist switch"* ]] || { echo "the one-switch launcher runs: kidskitchen $switch"; exit 1; }
printf 'press\nexpect scene Level_Screen\n' > pressed.replay
# shellcheck disable=SC2086
"$prefix/bin/kidskitchen" $switch --headless --replay pressed.replay 2>err.txt || { cat err.txt; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  for launcher in org.kidskitchen.KidsKitchen org.kidskitchen.KidsKitchen.OneSwitch; do
    desktop-file-validate "$prefix/share/applications/$launcher.desktop"
  done
else
  echo "desktop-file-validate not installed: launcher not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.kidskitchen.KidsKitchen.metainfo.xml" ||
    appstreamcli validate --no-net "$prefix/share/metainfo/org.kidskitchen.KidsKitchen.metainfo.xml"
else
  echo "appstreamcli not installed: metainfo not validated"
fi
echo "installed game plays from $prefix"
