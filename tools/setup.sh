# What ./run and ./test share. Source it from the top of the repository.

# Installs the packages of packages.txt that are missing, or says what is needed where that cannot be done.
install_packages() {
    local wanted missing=() package as_root=()
    read -r -a wanted <<<"$(sed 's/#.*//' packages.txt | tr '\n' ' ')"

    if ! command -v apt-get >/dev/null || ! grep -qs '^ID=debian' /etc/os-release; then
        [ -d build ] && return
        echo "This is not Debian, so nothing is installed. The build needs the equivalents of:" >&2
        echo "${wanted[*]}" | fold -s -w 100 >&2
        return
    fi

    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please install these packages as root: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "$folder" "$@"
}
