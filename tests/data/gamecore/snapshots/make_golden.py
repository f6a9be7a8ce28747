# Builds golden.json, the stored text of a saved game with a value other than the default in every field
# the game core writes. Run it by hand after a deliberate change of the saved layout, then review the diff.
import json
from collections import OrderedDict as O

def dump(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)

def number(v):
    return O([("_sourceValue", v), ("_value", v), ("_boostK", 1.0)])

def param(t, v, level=1):
    return O([("_sourceValue", v), ("_value", v), ("_boostK", 1.0), ("_type", t), ("_level", level)])

def progress(t, target, current, looped=False, state=1):
    return O([("_target", number(target)), ("_current", number(current)), ("_deltaK", number(1.0)),
              ("_looped", looped), ("_state", state), ("_type", t)])

region = O([
    ("_region", 2),
    ("_params", [param(1, 1234.5), param(2, 7.0), param(22, 150.0, 2), param(42, 0.0), param(41, 0.0),
                 param(44, 0.0), param(28, 1.0), param(27, 30.0), param(150, 0.0, 3), param(151, 0.0, 2),
                 param(152, 0.0, 1), param(47, 1.0, 4), param(101, 42.0), param(104, 3.0)]),
    ("_progresses", [progress(47, 25.0, 12.5)]),
    ("_tilesSaveData", O([("Datas", [
        O([("Opened", True), ("IsLast", False), ("Cost", [O([("Resource", 101), ("Amount", 0)])]), ("Id", 0)]),
        O([("Opened", False), ("IsLast", True), ("Cost", [O([("Resource", 101), ("Amount", 6)]),
                                                          O([("Resource", 1), ("Amount", 20)])]), ("Id", 7)]),
    ])])),
    ("_unitsSaveData", O([("Allies", O([("All", 3), ("Army", 0)])), ("EnemiesOnBase", 2)])),
])

game = O([
    ("_serializedFlags", 127),
    ("_params", [param(4, 5.0), param(29, 0.0, 0), param(5, 4000.25)]),
    ("_progresses", [progress(3, 60.0, 12.0, True, 1)]),
    ("_datas", [region]),
    ("_tutorialId", 2),
    ("_tutorialStep", 3),
    ("_last24SessionDay", 4),
    ("_firstSessionStartStr", "03/10/2024 09:30:00"),
    ("_fakeLevelId", 6),
])

station = O([
    ("_id", 1), ("_type", 15),
    ("_params", [param(30, 40.0), param(35, 50.0)]),
    ("_initialized", True), ("_builded", True), ("_level", 2),
    ("_config", O([("Type", 15), ("Price", [O([("Resource", 101), ("Amount", 30)])]), ("BasePriceUpgrade", 10),
                   ("MaxLevel", 3), ("RepairConfig", []),
                   ("ParamConfigs", [O([("ParamType", 35), ("BaseValue", 50.0), ("Upgradable", True)])])])),
    ("_upgradeConfig", O([("Type", 0), ("PointUpgradeInfo", [])])),
    ("_purchaseProgress", progress(6, 30.0, 30.0, False, 2)),
    ("_healthParam", param(30, 40.0)),
    ("_maxHealthParam", param(35, 50.0)),
])

snapshot = O([
    ("Version", 0),
    ("_gameStr", dump(game)),
    ("_timeStr", "03/15/2024 14:05:09"),
    ("_versionStr", "1"),
    ("_playerStr", dump(O([("All", [])]))),
    ("_waiterStr", dump(O([("All", [])]))),
    ("_customerStr", dump(O([("All", [])]))),
    ("_basePointStr", dump(O([("All", [station])]))),
])

with open("golden.json", "w", encoding="utf-8") as out:
    out.write(dump(snapshot))
