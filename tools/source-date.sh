#!/usr/bin/env bash
# Prints the date the sources stand for, in seconds since 1970, for the packages that must be the
# same bytes whoever builds them, whenever: SOURCE_DATE_EPOCH when it is set, else the time of the
# last commit, else (a copy of the sources without git) the date of the changelog's last entry.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
epoch="${SOURCE_DATE_EPOCH:-}"
if [ -z "$epoch" ]; then
    epoch="$(git -C "$top" log -1 --format=%ct 2>/dev/null || true)"
fi
if [ -z "$epoch" ]; then
    epoch="$(date -u -d "$(sed -n 's/^ -- .*  //p' "$top/packaging/changelog.in" | head -n 1)" +%s)"
fi
if ! [[ "$epoch" =~ ^[0-9]+$ ]]; then
    echo "source-date: not a number of seconds: $epoch" >&2
    exit 1
fi
echo "$epoch"
