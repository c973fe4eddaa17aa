# Load, and draw the probability plot of the logarithms of the skewed column on the screen.
program=cumula
max_ratio=2
max_mib=64

answers() {
  printf '%s\n' 3 Y 2,1,50 N 0,0.4 ''  # column, logarithms, marker, rotation, value axis, closing line
  printf '%s\n' N N 0                  # no copy, no data base, exit
}
