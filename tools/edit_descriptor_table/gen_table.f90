! Prints the reference table of Fortran edit-descriptor fields for the formatting tests.
!
! One row per line, fields separated by '|':
!   KIND|W|D|DEC|VALUE|FIELD| READABLE
! KIND   F, E, I, A or X.
! W, D   width and digits of the descriptor (W = 0: F0.d, E0.d, I0;
!        W = -1 for A: the full text). D is 0 for I, A and X.
! DEC    P for the decimal point, C for the decimal comma (DC mode).
! VALUE  F and E: the IEEE bits of the REAL*8 value as 16 hex digits;
!        I: the integer in decimal; A: the text; X: empty.
! FIELD  the field exactly as the compiled program wrote it.
! READABLE  the F and E value in ES format, for people; not read back.
program gen_table
  use, intrinsic :: ieee_arithmetic
  implicit none
  integer, parameter :: dp = kind(1d0)
  integer, parameter :: i8 = selected_int_kind(18)
  real(dp) :: inf, nan, sub_min, sub_max
  real(dp), allocatable :: v(:)
  integer :: w, d, k

  inf = ieee_value(inf, ieee_positive_inf)
  nan = ieee_value(nan, ieee_quiet_nan)
  sub_min = transfer(1_i8, 1d0)                   ! 2**-1074
  sub_max = transfer(4503599627370495_i8, 1d0)    ! largest subnormal

  write(*, '(A)') '# Fortran edit-descriptor fields written by gfortran.'
  write(*, '(A)') '# KIND|W|D|DEC|VALUE|FIELD| READABLE  (see tools/edit_descriptor_table)'

  ! Rounding at ties and carries: the exact binary value decides, exact
  ! ties go to the even digit.
  v = [0.125_dp, 0.375_dp, 0.625_dp, 0.875_dp, -0.125_dp, 0.5_dp, 1.5_dp, 2.5_dp, &
       3.5_dp, -2.5_dp, 9.5_dp, 99.5_dp, 1234.5_dp, 0.005_dp, 0.015_dp, 0.025_dp, &
       0.045_dp, 1.005_dp, 2.675_dp, 1.25_dp, 1.35_dp, 0.3_dp, 1.0000000000000002_dp, &
       9.995_dp, 9.9999_dp, 99.96_dp, 0.9999_dp, 9.9996_dp, 0.099996_dp, 0.0625_dp, &
       1e23_dp, 0.0_dp]
  v(size(v)) = sub_min                            ! the last entry
  do k = 1, size(v)
    call put_real('F', 3, 0, v(k), .false.)
    call put_real('F', 4, 1, v(k), .false.)
    call put_real('F', 5, 2, v(k), .false.)
    call put_real('F', 6, 3, v(k), .false.)
    call put_real('F', 0, 0, v(k), .false.)
    call put_real('F', 0, 1, v(k), .false.)
    call put_real('F', 0, 2, v(k), .false.)
    call put_real('E', 9, 1, v(k), .false.)
    call put_real('E', 10, 2, v(k), .false.)
    call put_real('E', 11, 3, v(k), .false.)
  end do

  ! Every width from 1 to 30: dropped leading zero, signs, overflow, Inf/NaN.
  v = [0.0_dp, -0.0_dp, 0.5_dp, -0.5_dp, -0.001_dp, 7.25_dp, -12.345_dp, &
       987.654321_dp, 1e20_dp, -inf, inf, nan]
  do k = 1, size(v)
    do w = 1, 30
      call put_real('F', w, 0, v(k), .false.)
      call put_real('F', w, 2, v(k), .false.)
    end do
  end do
  v = [0.0_dp, -0.5_dp, 1.5e-100_dp, 9.99996e99_dp, 123.456_dp, -inf, inf, nan]
  do k = 1, size(v)
    do w = 1, 30
      call put_real('E', w, 1, v(k), .false.)
      call put_real('E', w, 4, v(k), .false.)
    end do
  end do

  ! The report's run-time-width fields: for w = 10 .. 20 one blank and
  ! F(w-1).(w-8), F(w-1).0, F(w-1).(w-6), F(w-1).(w-5) or E(w-1).(w-8).
  v = [0.0_dp, -0.0_dp, 1e-13_dp, -3.3e-9_dp, 1.23456789e-6_dp, -9.87654321e-5_dp, &
       0.000999999_dp, 0.0123456789_dp, -0.5_dp, 0.99999999949_dp, &
       3.14159265358979_dp, -999.9999995_dp, 1000.5_dp, -123456.789_dp, &
       987654321.987_dp, 1.2345678901234567e15_dp, -9.99e99_dp, 1.5e200_dp, nan]
  do k = 1, size(v)
    do w = 10, 20
      call put_real('F', w - 1, w - 8, v(k), .false.)
      call put_real('F', w - 1, 0, v(k), .false.)
      call put_real('F', w - 1, w - 6, v(k), .false.)
      call put_real('F', w - 1, w - 5, v(k), .false.)
      call put_real('E', w - 1, w - 8, v(k), .false.)
    end do
  end do

  ! Fixed fields of the report and the p-y tables.
  v = [0.0_dp, -0.0_dp, 1e-12_dp, 4.99999e-6_dp, 0.00001_dp, -0.000123456789_dp, &
       0.0010000001_dp, 0.5_dp, -1.5_dp, 12.3456789_dp, 99999.99999_dp, &
       -100000.5_dp, 12345678.9_dp, 99999999.99_dp, 123456789.0_dp, -2.5e9_dp, &
       6.02214076e23_dp, 1e100_dp, -inf, nan]
  do k = 1, size(v)
    call put_real('F', 11, 0, v(k), .false.)
    call put_real('F', 11, 5, v(k), .false.)
    call put_real('F', 11, 8, v(k), .false.)
    call put_real('F', 15, 3, v(k), .false.)
    call put_real('E', 12, 5, v(k), .false.)
    call put_real('E', 15, 7, v(k), .false.)
  end do

  ! Large and small magnitudes, long fields, exact binary digits.
  call put_real('F', 30, 2, 1e20_dp, .false.)
  call put_real('F', 30, 2, -1e20_dp, .false.)
  call put_real('F', 30, 2, 1e27_dp, .false.)
  call put_real('F', 40, 2, 1.2345678901234567e25_dp, .false.)
  call put_real('F', 0, 2, 1.2345678901234567e25_dp, .false.)
  call put_real('F', 30, 25, 0.1_dp, .false.)
  call put_real('F', 25, 20, 1.0_dp / 3.0_dp, .false.)
  call put_real('F', 0, 20, -2.0_dp / 3.0_dp, .false.)
  call put_real('F', 0, 3, huge(1.0_dp), .false.)
  call put_real('F', 0, 3, -huge(1.0_dp), .false.)
  call put_real('F', 30, 28, sub_min, .false.)
  call put_real('F', 10, 12, 0.5_dp, .false.)
  call put_real('F', 12, 12, 0.5_dp, .false.)
  call put_real('F', 13, 12, -0.5_dp, .false.)
  call put_real('E', 30, 20, 0.1_dp, .false.)
  call put_real('E', 30, 22, 1.0_dp / 3.0_dp, .false.)
  call put_real('E', 30, 22, sub_min, .false.)

  ! Three-digit exponents drop the letter E; subnormals and the extremes.
  v = [1e100_dp, -1e100_dp, 1.23456e-100_dp, 9.99995e99_dp, 9.99994e99_dp, &
       9.9999e-100_dp, 1e-99_dp, sub_min, -sub_max, tiny(1.0_dp), huge(1.0_dp), &
       -huge(1.0_dp), 2.5e-310_dp, 0.05_dp]
  do k = 1, size(v)
    call put_real('E', 12, 5, v(k), .false.)
    call put_real('E', 11, 5, v(k), .false.)
    call put_real('E', 10, 5, v(k), .false.)
    call put_real('E', 9, 2, v(k), .false.)
    call put_real('E', 15, 7, v(k), .false.)
    call put_real('E', 0, 3, v(k), .false.)
  end do

  ! E0.d: minimal width, minimal exponent digits, no exponent when it is 0.
  v = [0.0_dp, -0.0_dp, 0.5_dp, 0.09996_dp, 123.0_dp, 1e-5_dp, -7.5e-3_dp, inf, -inf, nan]
  do k = 1, size(v)
    call put_real('E', 0, 1, v(k), .false.)
    call put_real('E', 0, 4, v(k), .false.)
  end do

  ! F0.d and F/E of Inf and NaN in minimal width.
  v = [0.0_dp, -0.0_dp, 0.4_dp, 0.6_dp, -0.4_dp, -0.001_dp, 0.999_dp, 1.0_dp, &
       -12.3456_dp, 1000000.0_dp, 5e-7_dp, inf, -inf, nan]
  do k = 1, size(v)
    do d = 0, 5
      call put_real('F', 0, d, v(k), .false.)
    end do
  end do

  ! The decimal comma.
  v = [0.0_dp, -0.0_dp, 0.125_dp, -0.5_dp, 1.5_dp, -12.345_dp, 1234.5678_dp, &
       1e20_dp, 1.23456e-100_dp, 4.5e-6_dp, inf, -inf, nan]
  do k = 1, size(v)
    call put_real('F', 8, 3, v(k), .true.)
    call put_real('F', 3, 0, v(k), .true.)
    call put_real('F', 4, 2, v(k), .true.)
    call put_real('F', 0, 2, v(k), .true.)
    call put_real('F', 11, 5, v(k), .true.)
    call put_real('E', 12, 5, v(k), .true.)
    call put_real('E', 10, 3, v(k), .true.)
    call put_real('E', 0, 3, v(k), .true.)
  end do

  ! Integers.
  call put_ints([0_i8, 1_i8, -1_i8, 9_i8, -9_i8, 10_i8, -10_i8, 99999_i8, -99999_i8, &
                 100000_i8, 2147483647_i8, -2147483648_i8, huge(1_i8), -huge(1_i8) - 1])

  ! Texts.
  call put_text('abcdef', 3)
  call put_text('abcdef', 6)
  call put_text('abcdef', 7)
  call put_text('abc', 8)
  call put_text('abc', 1)
  call put_text('abc', 0)
  call put_text('xy ', 2)
  call put_text('xy ', 5)
  call put_text('  Not-a-Number', 12)
  call put_text('  Not-a-Number', 16)
  call put_text('abcdef', -1)
  call put_text('xy ', -1)
  call put_text(' ', -1)

  ! Blanks.
  do w = 1, 4
    write(*, '("X|",I0,"|0|P||",A,"|")') w, repeat(' ', w)
  end do

contains

  ! One F or E row: the descriptor is built at run time, so the field is the
  ! compiled library's own output.
  subroutine put_real(kind, w, d, x, comma)
    character, intent(in) :: kind
    integer, intent(in) :: w, d
    real(dp), intent(in) :: x
    logical, intent(in) :: comma
    character(64) :: desc, prefix, readable
    character(128) :: fmt
    character :: sym

    write(desc, '(A,I0,".",I0)') kind, w, d
    if (comma) then
      fmt = '(A,DC,' // trim(desc) // ',DP,A)'
      sym = 'C'
    else
      fmt = '(A,' // trim(desc) // ',A)'
      sym = 'P'
    end if
    write(prefix, '(A,"|",I0,"|",I0,"|",A,"|",Z16.16,"|")') kind, w, d, sym, x
    write(readable, '(ES26.17E3)') x
    write(*, fmt) trim(prefix), x, '| ' // trim(adjustl(readable))
  end subroutine

  subroutine put_ints(values)
    integer(i8), intent(in) :: values(:)
    integer, parameter :: widths(*) = [0, 1, 2, 3, 5, 10, 19, 20, 25]
    character(64) :: prefix
    character(32) :: fmt
    integer :: i, j

    do i = 1, size(values)
      do j = 1, size(widths)
        write(prefix, '("I|",I0,"|0|P|",I0,"|")') widths(j), values(i)
        write(fmt, '("(A,I",I0,",A)")') widths(j)
        write(*, fmt) trim(prefix), values(i), '|'
      end do
    end do
  end subroutine

  subroutine put_text(text, w)
    character(*), intent(in) :: text
    integer, intent(in) :: w
    character(32) :: fmt

    if (w < 0) then
      fmt = '(A,A,A)'
    else if (w == 0) then
      ! A0 is not a descriptor; Aw with w = 0 writes nothing.
      write(*, '("A|0|0|P|",A,"||")') text
      return
    else
      write(fmt, '("(A,A",I0,",A)")') w
    end if
    write(*, '(A,I0,A)', advance='no') 'A|', w, '|0|P|' // text // '|'
    write(*, fmt) '', text, '|'
  end subroutine

end program gen_table
