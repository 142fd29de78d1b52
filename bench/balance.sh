#!/usr/bin/env bash
# Balance, measured: every level's bot over SEEDS seeds (default 20), with the starter unit or
# character and with a typical upgraded one, each game played headless until it ends (or LIMIT
# seconds of play, default 300). Writes, under OUT (default build-bench/balance/):
#   games.tsv    one line per game: level, loadout, seed, won, score, seconds survived
#   balance.md   per level and loadout: win rate, mean score, mean seconds survived
#   balance.png  the three figures per level as bars (drawn by gnuplot, installed if missing)
# Loadouts. Shooter: the starter Warden, and a Warden with two steps of each upgrade (health 7,
# damage 5.66, 0.12 s between shots), played from the menu so the shop hands it over. Lane game:
# Pip (3 lives), and Nib (4 lives), bought. Coin chase: one character, so both rows are the same.
#   bench/balance.sh [LEVEL ...]   (default every level; a Release build in build-bench/)
set -euo pipefail
cd "$(dirname "$0")/.."
ours=${OURS:-build-bench/pocket-arcade}
seeds=${SEEDS:-20}
limit=${LIMIT:-300}
jobs=${JOBS:-4}
out=${OUT:-build-bench/balance}
[ -x "$ours" ] || { echo "no Release build at $ours (see README, Benchmarks)" >&2; exit 2; }
if ! command -v gnuplot > /dev/null; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends gnuplot-nox > /dev/null
fi
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(Level1 Level2 Level3 DunLevel1 DunEndless PelGame)
mkdir -p "$out/runs"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

# The recording a game starts from: the stored settings of the loadout, and for the shooter the
# way in through its menu (the shop there hands the chosen unit to the stage).
start_file() {  # level loadout file
    local level=$1 loadout=$2 file=$3 settings="[]" first=$1
    case "$level:$loadout" in
        Level*:upgraded) settings='[["Ardo_Warden_health","int","7"],["Ardo_Warden_shotDamage","float","5.66"],["Ardo_Warden_fireRate","float","0.12"]]' ;;
        Dun*:upgraded) settings='[["Dunmarra_CurrentPlayer","int","2"],["Dunmarra_NibUnlock","int","1"]]' ;;
    esac
    case "$level" in Level*) first=VexMenu ;; esac
    {
        echo "record scene=$first seed=0 device=desktop screen=1280x720 physics-dt=0.02 ads=watch"
        echo "settings $settings"
        [ "$first" = "$level" ] || echo "0.1 load $level"
    } > "$file"
}

# One game: prints "won score seconds".
play() {  # level loadout seed
    local level=$1 loadout=$2 seed=$3 controller score won
    local file="$out/runs/$level-$loadout-$seed"
    start_file "$level" "$loadout" "$file.rec"
    local extra=()
    case "$level" in
        Level*) controller=VexGameController score=scoreCount ;;
        Dun*) controller=DunGameController score=score extra=(--query LaneStats/LaneSessionStats.wins) ;;
        Pel*) controller=PelGameController score=score extra=(--query GameController/PelGameController.currentLevel) ;;
    esac
    "$ours" --headless --input "$file.rec" --autoplay --seed "$seed" --seconds "$limit" \
        --stop-when "GameController/$controller.isGameOver=true" --dump-settings --report \
        --query "GameController/$controller.$score" "${extra[@]}" > "$file.out" 2> "$file.err" ||
        { echo "error error error"; return; }
    # Won: the shooter's victory records its best win; the lane game counts wins; the garden's
    # last level passed is one past its six.
    case "$level" in
        Level*) grep -q "^${level}Ardentor_HighScore" "$file.out" && won=1 || won=0 ;;
        Dun*) won=$(sed -n 's/^LaneStats\/LaneSessionStats.wins = //p' "$file.out") ;;
        Pel*) [ "$(sed -n 's/^GameController\/PelGameController.currentLevel = //p' "$file.out")" -ge 6 ] && won=1 || won=0 ;;
    esac
    # Survived: until the game ended (the report's stop_s), else the whole run.
    local seconds
    seconds=$(sed -n 's/.*"stop_s":\([0-9.e-]*\).*/\1/p' "$file.out")
    [ -n "$seconds" ] || seconds=$(sed -n 's/.*"game_s":\([0-9.e-]*\).*/\1/p' "$file.out")
    echo "$won $(sed -n "s/^GameController\/$controller.$score = //p" "$file.out") $seconds"
}
export -f play start_file
export ours limit out

printf 'level\tloadout\tseed\twon\tscore\tseconds\n' > "$out/games.tsv"
for level in "${levels[@]}"; do
    for loadout in starter upgraded; do
        seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'read -r w sc se < <(play "$1" "$2" "$3"); printf "%s\t%s\t%s\t%s\t%s\t%s\n" "$1" "$2" "$3" "$w" "$sc" "$se"' _ "$level" "$loadout" {} \
            >> "$out/games.tsv"
    done
done

awk -F'\t' 'NR > 1 { k = $1 "\t" $2; if (!(k in n)) order[++m] = k; n[k]++; w[k] += $4; s[k] += $5; t[k] += $6 }
    END {
        print "| level | loadout | games | won | win rate | mean score | mean seconds survived |"
        print "|---|---|---|---|---|---|---|"
        for (i = 1; i <= m; ++i) { k = order[i]; split(k, p, "\t")
            printf "| %s | %s | %d | %d | %.0f %% | %.0f | %.1f |\n", p[1], p[2], n[k], w[k], 100 * w[k] / n[k], s[k] / n[k], t[k] / n[k] }
    }' "$out/games.tsv" > "$out/balance.md"
# One line per level: its name, then win rate, mean score and mean seconds, starter beside upgraded.
awk -F'\t' 'NR > 1 { k = $1; if (!(k in seen)) { seen[k] = 1; order[++m] = k }
        c = k SUBSEP $2; n[c]++; w[c] += $4; s[c] += $5; t[c] += $6 }
    END { for (i = 1; i <= m; ++i) { k = order[i]; line = k
            for (f = 1; f <= 3; ++f) for (j = 1; j <= 2; ++j) { c = k SUBSEP (j == 1 ? "starter" : "upgraded")
                v = n[c] ? (f == 1 ? 100 * w[c] / n[c] : f == 2 ? s[c] / n[c] : t[c] / n[c]) : 0; line = line " " v }
            print line } }' "$out/games.tsv" > "$out/balance.dat"
gnuplot <<PLOT
set terminal pngcairo size 1400,1000 font "sans,12"
set output "$out/balance.png"
set multiplot layout 3,1 title "Bots over $seeds seeds per level: the starter beside a typical upgraded unit or character"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set grid ytics
set xtics scale 0
set key outside right top
set yrange [0:*]
set ylabel "win rate (%)"
plot [][0:100] "$out/balance.dat" using 2:xtic(1) title "starter" lc rgb "#3a7bd5", "" using 3 title "upgraded" lc rgb "#9ec1f0"
set ylabel "mean score"
plot "$out/balance.dat" using 4:xtic(1) title "starter" lc rgb "#d08a10", "" using 5 title "upgraded" lc rgb "#f0c870"
set ylabel "mean seconds survived"
plot "$out/balance.dat" using 6:xtic(1) title "starter" lc rgb "#2f8a4a", "" using 7 title "upgraded" lc rgb "#90d0a0"
unset multiplot
PLOT
cat "$out/balance.md"
echo "games: $out/games.tsv  chart: $out/balance.png"
