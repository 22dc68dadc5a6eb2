#!/usr/bin/env bash
# The engine's folders depend one way: core/ at the bottom, the hub game/
# above it, the windows' folders above the hub (with a few lateral uses among
# them), whole_game/ at the top. Fails on any include that points back down
# the wrong way, naming the file and the line.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}"

windows="startup turn economy leisure gang campaign"
declare -A allowed=(
    [core]="core"
    [game]="core game"
    [presentation]="core game presentation"
    [whole_game]="core game $windows whole_game"
)
for folder in $windows; do allowed[$folder]="core game $windows"; done

status=0
for folder in "${!allowed[@]}"; do
    [ -d "$folder" ] || { echo "missing folder $folder/"; status=1; continue; }
    while IFS= read -r hit; do
        target=${hit#*#include \"}
        target=${target%%\"*}
        target_folder=${target%%/*}
        case " ${allowed[$folder]} " in
            *" $target_folder "*) ;;
            *) echo "$folder/ may not include $target: $hit"; status=1 ;;
        esac
    done < <(grep -Hn '^#include "' "$folder"/*.h "$folder"/*.cpp 2>/dev/null || true)
done
exit $status
