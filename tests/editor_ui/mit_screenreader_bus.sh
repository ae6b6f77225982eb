#!/bin/sh
# Runs a GUI test as a screen reader sees it: on a virtual X display, with
# its own D-Bus session and the AT-SPI bus, Qt's bridge switched on. Exits
# 77 (skipped) where the display or the bus cannot be had.
set -u
test_binary=$1
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool missing"; exit 77; }
done
exec xvfb-run -a -s "-screen 0 1280x900x24" dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    sleep 2
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1"
    status=$?
    kill "$bus" 2>/dev/null
    exit $status' sh "$test_binary"
