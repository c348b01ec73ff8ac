#!/usr/bin/env bash
# Runs the same inputs through quarn-run of two builds and diffs their report,
# plot, run-message and moment-curvature files, with the date and run-time
# lines masked.
#
#   tools/compare_outputs.sh [--test-inputs] [--comma] BASE_BUILD_DIR NEW_BUILD_DIR
#
# --comma runs both builds with the decimal comma.
# Inputs: examples/*.inp and tests/data/**/*.inp of this tree. With
# --test-inputs also every input file the test suite writes: the tests of
# NEW_BUILD_DIR are run once with QUARN_KEEP_TEST_INPUTS set, which makes the
# test harness keep a copy of each input it writes.
# QUARN_COMPARE_KEEP=1 keeps the work folder (inputs and masked outputs).
# Exit status 0 when every file is identical, 1 when any differs, 2 on usage.
set -u -o pipefail

b_Test_Inputs=0
Host_Options=()
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --test-inputs) b_Test_Inputs=1 ;;
    --comma) Host_Options+=(--comma) ;;
    *) break ;;
  esac
  shift
done
if [[ $# -ne 2 ]]; then
  sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
Base_Build=$(realpath "$1")
New_Build=$(realpath "$2")
for Build in "$Base_Build" "$New_Build"; do
  if [[ ! -x "$Build/quarn-run" ]]; then
    echo "compare_outputs: no quarn-run in $Build" >&2
    exit 2
  fi
done
Source_Dir=$(cd "$(dirname "$0")/.." && pwd)
Work=$(mktemp -d "${TMPDIR:-/tmp}/quarn_compare.XXXXXX")
[[ -n "${QUARN_COMPARE_KEEP:-}" ]] || trap 'rm -rf "$Work"' EXIT

shopt -s nullglob globstar
Inputs=("$Source_Dir"/examples/*.inp "$Source_Dir"/tests/data/**/*.inp)
if [[ $b_Test_Inputs -eq 1 ]]; then
  mkdir -p "$Work/test_inputs"
  if ! QUARN_KEEP_TEST_INPUTS="$Work/test_inputs" ctest --test-dir "$New_Build" -j 4 \
      >"$Work/ctest.log" 2>&1; then
    echo "compare_outputs: the tests of $New_Build failed; inputs kept so far are used" >&2
  fi
  Inputs+=("$Work"/test_inputs/*.inp)
fi

# The date of the report header and the two run-time lines of the message file
# change from run to run.
Mask() {
  sed -E -e 's/^( +Date:  ).*$/\1<date and time>/' \
    -e 's/^(Runtime in moment-curvature computations = ).*$/\1<time>/' \
    -e 's/^(Total runtime for analysis               = ).*$/\1<time>/' "$1"
}

# Every run uses the same folder, so the file names in the report are equal.
Run_One() {  # build label input
  local Name
  Name=$(basename "$3")
  rm -rf "$Work/run" && mkdir -p "$Work/run" "$Work/$2"
  cp "$3" "$Work/run/$Name"
  (cd "$Work/run" && timeout 120 "$1/quarn-run" "$Name" "${Host_Options[@]}" >/dev/null 2>&1)
  echo "$?" >"$Work/$2/${Name%.inp}.status"
  for Ext in out plot msg; do
    local File="$Work/run/${Name%.inp}.$Ext"
    if [[ -f "$File" ]]; then
      Mask "$File" >"$Work/$2/${Name%.inp}.$Ext"
    else
      echo "(no file)" >"$Work/$2/${Name%.inp}.$Ext"
    fi
  done
  # The moment-curvature files, one list of names and contents per run.
  local Curves="$Work/$2/${Name%.inp}.mphi"
  : >"$Curves"
  for File in "$Work/run/${Name%.inp}"_M_vs_EI_*.txt; do
    { echo "== $(basename "$File")"; cat "$File"; } >>"$Curves"
  done
}

i_Differ=0
i_Files=0
for Input in "${Inputs[@]}"; do
  Stem=$(basename "${Input%.inp}")
  Run_One "$Base_Build" base "$Input"
  Run_One "$New_Build" new "$Input"
  for Ext in status out plot msg mphi; do
    i_Files=$((i_Files + 1))
    if ! diff -q "$Work/base/$Stem.$Ext" "$Work/new/$Stem.$Ext" >/dev/null; then
      i_Differ=$((i_Differ + 1))
      echo "DIFFERS: $Input ($Ext)"
      diff "$Work/base/$Stem.$Ext" "$Work/new/$Stem.$Ext" | head -20
    fi
  done
done
echo "Compared ${#Inputs[@]} inputs, $i_Files files: $i_Differ differ."
[[ $i_Differ -eq 0 ]]
