#!/usr/bin/env bash
# Prints the date the sources stand for, in seconds since 1970, for the packages that must be the
# same bytes whoever builds them, wherever, with git or without: SOURCE_DATE_EPOCH when it is set,
# else the date of the release's entry in packaging/changelog.in, which travels with the sources.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
epoch="${SOURCE_DATE_EPOCH:-}"
if [ -z "$epoch" ]; then
    entry="$(sed -n 's/^ -- .*  //p' "$top/packaging/changelog.in" | head -n 1)"
    epoch="$(date -u -d "$entry" +%s 2>/dev/null || true)"
fi
if ! [[ "$epoch" =~ ^[0-9]+$ ]]; then
    echo "source-date: not a number of seconds: $epoch" >&2
    exit 1
fi
echo "$epoch"
