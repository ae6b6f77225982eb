# Shared by the scripts: installs what is missing, then configures and builds
# one of the presets of CMakePresets.json (further arguments go to the
# configure step).

PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-svg-dev
          qt6-translations-l10n fonts-liberation2 libgl-dev libcsv-dev libpugixml-dev)

install_missing_packages() {
    local missing=()
    local p
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local preset=$1; shift
    (cd "$ROOT" && cmake --preset "$preset" "$@" && cmake --build --preset "$preset" --parallel "$(nproc)")
}
