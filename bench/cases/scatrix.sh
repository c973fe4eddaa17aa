# Load, draw column 2 against column 1 with a two-stroke symbol on the screen, and again into a plot file.
program=scatrix
outputs=(PLOT.HPG)
max_ratio=2
max_mib=64

answers() {
  printf '%s\n' 1 1 0,12.5,2.5 2 100,125,25 3,2,60 ''  # option, X, its range, Y, its range, marker, results line
  printf '%s\n' Y D PLOT.HPG 250,596,10250,7796 ''     # the plot file
  printf '%s\n' N N 5                                  # no more copies, no data base, exit
}
