# The benchmark scripts' bar of bricks (sourced, not run): bench/compare-readers.sh and
# bench/scaling-sweep.sh build their decks on it.
#
#   bar_mesh N
#       Prints the *NODE and *ELEMENT blocks of N bricks along x: four nodes a cross-section
#       (4i+1 .. 4i+4 at x = i, i = 0 .. N), elements 1 .. N (C3D8) in the element set BAR.

bar_mesh() {
    awk -v n="$1" 'BEGIN {
        print "*NODE"
        for (i = 0; i <= n; ++i)
            printf "%d, %d., 0., 0.\n%d, %d., 1., 0.\n%d, %d., 1., 1.\n%d, %d., 0., 1.\n",
                4 * i + 1, i, 4 * i + 2, i, 4 * i + 3, i, 4 * i + 4, i
        print "*ELEMENT, TYPE=C3D8, ELSET=BAR"
        for (i = 0; i < n; ++i)
            printf "%d, %d, %d, %d, %d, %d, %d, %d, %d\n", i + 1, 4 * i + 1, 4 * i + 5, 4 * i + 6,
                4 * i + 2, 4 * i + 4, 4 * i + 8, 4 * i + 7, 4 * i + 3 }'
}
