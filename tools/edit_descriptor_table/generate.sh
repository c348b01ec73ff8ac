#!/bin/sh
# Writes the gfortran reference table of edit-descriptor fields to standard output.
#
# The committed table tests/base/data/edit_descriptor_table.txt is this
# script's output. Regenerate it only on purpose (a new row in gen_table.f90),
# from the repository root:
#
#   tools/edit_descriptor_table/generate.sh > tests/base/data/edit_descriptor_table.txt
#
# and review the diff: rows that already existed must not change. The fields
# are those of the gfortran runtime library the program is linked with
# (gfortran 12 made the committed table).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

${FC:-gfortran} -std=f2018 -O0 -o "$work/gen_table" "$here/gen_table.f90"
"$work/gen_table"
