# Load, and post column 1 in three classes of two-stroke symbols into a plot file.
program=valplot
argument=MAP.CTL
outputs=(MAP.HPG)
max_ratio=3
max_mib=96

prepare() {
  cp "$root/samples/SOILS.PRJ" MAP.PRJ
  {
    printf '%s\n' POINTS.DAT N 39,07,30,N,106,00,00,W 39,00,00,N,106,00,00,W 39,00,00,N,105,52,30,W
    printf '%s\n' 39,07,30,N,105,52,30,W 90000,90000 0.5,0.5 N 25,2 0,0.05,0.07 Y,0,-0.3,0
    printf '%s\n' 1,3,TIMING 0,35,1,2,40,N 35,65,2,3,40,N 65,100,3,2,60,N
  } >MAP.CTL
}

answers() {
  printf '%s\n' '' Y N                              # the projection, the map's size, no exclusion file
  printf '%s\n' D MAP.HPG 250,596,10250,7796 N N    # the plot file, without braces and ticks
  printf '%s\n' Q N                                 # no other file
}
