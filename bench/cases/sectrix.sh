# Load and project, draw the site map, select along a 12 km line that a third of the sites are near, and draw it.
program=sectrix
argument=MAP.CTL
max_ratio=2.5
max_mib=96

prepare() {
  cp "$root/samples/SOILS.PRJ" MAP.PRJ
  printf '%s\n' POINTS.DAT N 39,07,30,N,106,00,00,W 39,00,00,N,106,00,00,W 39,00,00,N,105,52,30,W \
    39,07,30,N,105,52,30,W 90000,90000 0,0 N 25,2 0,0.05,0.07 C,0,200,50,50 1,2,0,1,0.1,45 3,4,0,0,0,0 >MAP.CTL
}

answers() {
  printf '%s\n' '' Y                                              # projection file, map size
  printf '%s\n' AK 39,01,00,N,105,59,00,W 39,06,00,N,105,53,30,W  # the line
  printf '%s\n' '' N X                                            # count of sites, no data base, exit
}
