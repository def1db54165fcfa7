# What the scripts share. Source it; it leaves the shell in the project's root.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

run_packages=(
    g++ cmake ninja-build ccache
    libpq-dev postgresql
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
    libkainjow-mustache-dev
)
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev clang-format poppler-utils)

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Going on, in the hope that these are installed: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_test_packages() {
    install_packages "${test_packages[@]}"
    # The checker of stored routines is built for one version of the server.
    if [[ -d /usr/lib/postgresql ]]; then
        install_packages "postgresql-$(ls /usr/lib/postgresql | sort -n | tail -1)-plpgsql-check"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}

# Prints the C++ files whose names match the pattern, each followed by a zero byte.
sources() {
    find src tests bench -name "$1" -print0 2>/dev/null || true
}
