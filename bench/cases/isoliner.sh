# 3,000 random points: 11 levels through the triangles, a grid of 251 by 251 nodes, and the grid's contours.
program=isoliner
argument=RANDOM.DAT
outputs=(RANDOM.GRD)
max_ratio=0.4
max_mib=32

prepare() {
  mawk '
    function random() { return (seed = seed * 16807 % 2147483647) / 2147483647 }
    BEGIN {
      seed = 20250
      printf "3000,1,0,C\r\n"
      for (i = 1; i <= 3000; i++) {
        x = random()
        y = random()
        z = 50 + 30 * sin(7 * x) * cos(5 * y) + 2 * (random() - 0.5)
        printf "\"S%04d\" %.3f %.3f 0 0 0 %.2f\r\n", i, 1000 * x, 1000 * y, z
      }
    }' >RANDOM.DAT
}

# The blank before the first N is the key that ends the contouring.
answers() {
  printf '%s\n' N 1 Y 25 75 5 Y ' N' N N Y RANDOM.GRD 0,1000,4 0,1000,4 BENCH N
}
