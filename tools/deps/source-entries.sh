# Sourced by tools/setup.sh and tools/deps/fetch-sources.sh: Debian's source packages, from which
# the Windows build makes SDL2 and SDL2_mixer, need a deb-src entry beside apt's deb entries.
#   has_source_entries     true when apt has a deb-src entry
#   write_source_entries   writes the deb-src twin of every enabled Debian entry into files of
#                          our own beside the others (root only)
has_source_entries() {
    apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources
}

write_source_entries() {
    local list=/etc/apt/sources.list.d/poo-deb-src.sources
    local entries
    entries="$(awk '
        function flush() {
            if (types ~ /(^| )deb( |$)/ && types !~ /deb-src/ && enabled !~ /no/ && uris ~ /debian/)
                printf "Types: deb-src\n%s\n\n", body
            types = ""; enabled = ""; uris = ""; body = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        /^Types:/ { types = $0; next }
        /^Enabled:/ { enabled = $0; next }
        /^URIs:/ { uris = $0 }
        { body = body (body == "" ? "" : "\n") $0 }
        END { flush() }
    ' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)"
    local lines
    lines="$(grep -hE '^deb[[:space:]].*debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        2>/dev/null | sed 's/^deb/deb-src/' || true)"
    if [ -z "$entries" ] && [ -z "$lines" ]; then
        echo "setup: no Debian entry in /etc/apt to add a deb-src entry beside" >&2
        return 1
    fi
    if [ -n "$entries" ]; then printf '%s\n' "$entries" >"$list"; fi
    if [ -n "$lines" ]; then printf '%s\n' "$lines" >"${list%.sources}.list"; fi
}
