# Runs one input file through the engine from Python, as a front end does.
import ctypes
import sys

engine = ctypes.CDLL("libquarn.so.0")  # or a full path to it
engine.QGO.argtypes = [ctypes.c_int, ctypes.c_int]
engine.QGO.restype = ctypes.c_int

# The engine finds both name files in the working directory.
with open("NAMES.DAT", "w") as names:
    names.write(f"{sys.argv[1]}\nrun.out\nrun.plot\nrun.msg\n")
with open("M_vs_EI_report_names.txt", "w") as curves:
    curves.writelines(f"run_M_vs_EI_{i:03d}.txt\n" for i in range(1, 101))

result = engine.QGO(0, 1)  # 1: decimal point in the report
print(f"QGO result: {result}")
sys.exit(1 if result > 0 else 0)
