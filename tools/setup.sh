# shellcheck shell=bash
# What ./play and ./check share. Source it from the root of the checkout.

say() { printf '\033[1m== %s\033[0m\n' "$*"; }

install_missing_packages() {
    local wanted missing as_root=()
    wanted=$(grep -E '^[a-z]' tools/packages.txt | sort)
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: install what tools/packages.txt lists by hand"
        return
    fi
    mapfile -t missing < <(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing the missing packages: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
