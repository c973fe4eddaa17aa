# Load, and draw a ternary diagram with a two-stroke symbol for every record on the screen.
program=ternax
max_ratio=2
max_mib=64

answers() {
  printf '%s\n' 1 2 3 3,2,60 ''  # columns, marker, closing line
  printf '%s\n' N N 0            # no copy, no data base, exit
}
