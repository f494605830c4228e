# Installs the Debian packages the build needs, only those that are missing, quietly.
# Sourced by ./play, ./test and ./benchmark.

TESSIVANE_PACKAGES="
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-ttf-dev libpng-dev libvorbis-dev libfontconfig-dev
    fonts-ipafont-gothic
    libcairo2-dev libpango1.0-dev libsndfile1-dev libfluidsynth-dev fluid-soundfont-gm
    libgtest-dev libbenchmark-dev clang-format
"
# Only the tests need a display of their own: the drawing-path test runs under Xvfb with
# Mesa's software OpenGL.
TESSIVANE_TEST_PACKAGES="xvfb xauth libgl1-mesa-dri"

# install_missing_packages [EXTRA_PACKAGES...]
install_missing_packages() {
    missing=""
    for package in $TESSIVANE_PACKAGES "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            SUDO=sudo
        else
            echo "These packages are missing and installing them needs root:$missing" >&2
            return 1
        fi
    fi
    echo "Installing:$missing"
    ${SUDO:-} apt-get update -qq >/dev/null || return 1
    DEBIAN_FRONTEND=noninteractive ${SUDO:-} apt-get install -y -qq $missing >/dev/null || return 1
}
