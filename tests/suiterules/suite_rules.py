#!/usr/bin/env python3
"""The rules every test of the suite keeps, read from CTest's own listing and
from what tutor_discover_tests recorded of its registrations
(suite-rules.json in the build folder).

    suite_rules.py limits <ctest> <build folder> <run-to-end.sh> <suite-rules.json>
        Every test has a time limit, no longer than its bound: a GoogleTest
        case's, or for any other test the end-to-end one. Every GoogleTest
        case runs through run-to-end.sh, which fails a case whose program
        ended before the case did.
    suite_rules.py registrations <same arguments>
        Every case that a registered program lists is a test exactly once in
        each of its registrations, every case named LONG is one the program
        has, and each case gets every variable of its registration's
        environment.

Exit status 0: every test keeps them; 1: what breaks one is named on
stderr."""

import collections
import concurrent.futures
import json
import os
import subprocess
import sys

SHOWN = 10


def gtest_case(command):
    """The program and the case a GoogleTest case's command runs, or None."""
    for i, arg in enumerate(command):
        if arg.startswith("--gtest_filter=") and i > 0:
            return command[i - 1], arg[len("--gtest_filter="):]
    return None


def properties_of(test):
    return {p["name"]: p["value"] for p in test.get("properties", [])}


def check_limits(tests, rules, run_to_end):
    case_bound = rules["case_time_bound"]
    other_bound = rules["end_to_end_time_bound"]
    unlimited, over_bound, not_to_end = [], [], []
    for test in tests:
        limit = properties_of(test).get("TIMEOUT", 0)
        case = gtest_case(test.get("command", []))
        bound, bound_name = ((case_bound, "TUTOR_CASE_TIME_BOUND") if case
                             else (other_bound, "TUTOR_END_TO_END_TIME_BOUND"))
        if not limit > 0:
            unlimited.append(test["name"])
        elif limit > bound:
            over_bound.append("%s: %g s, over %s (%g s)" % (test["name"], limit, bound_name, bound))
        if case and os.path.realpath(test["command"][0]) != os.path.realpath(run_to_end):
            not_to_end.append(test["name"])
    return [("tests have no time limit of their own", unlimited),
            ("tests have a time limit over their bound", over_bound),
            ("tests are GoogleTest cases not run through %s" % os.path.basename(run_to_end),
             not_to_end)]


def listed_cases(run_to_end, program, environment):
    """The cases the program lists, run as its registration runs it, or why
    it listed none."""
    env = dict(os.environ)
    env.update(variable.split("=", 1) for variable in environment)
    try:
        listing = subprocess.run([run_to_end, program, "--gtest_list_tests"], env=env,
                                 capture_output=True, text=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired) as error:
        return None, str(error)
    if listing.returncode != 0:
        said = listing.stderr.strip().splitlines()
        return None, "status %d%s" % (listing.returncode, ": " + said[-1] if said else "")
    cases, suite = [], None
    for line in listing.stdout.splitlines():
        name = line.split("#", 1)[0].strip()
        if not name:
            continue
        if not line.startswith(" "):
            suite = name
        elif suite:
            cases.append(suite + name)
    return cases, None


def check_registrations(tests, rules, run_to_end):
    registrations = rules["registrations"]
    for registration in registrations:
        registration["tests"] = []
    by_program = collections.defaultdict(list)
    for registration in registrations:
        by_program[os.path.realpath(registration["program"])].append(registration)

    # A case belongs to the registration of its program whose prefix begins
    # its name, the longest such when one prefix begins another.
    unowned = []
    for test in tests:
        case = gtest_case(test.get("command", []))
        if not case:
            continue
        owners = [r for r in by_program.get(os.path.realpath(case[0]), [])
                  if test["name"].startswith(r["prefix"])]
        if not owners:
            unowned.append(test["name"])
            continue
        max(owners, key=lambda r: len(r["prefix"]))["tests"].append((test, case[1]))

    listings = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for registration in registrations:
            key = (registration["program"], tuple(registration["environment"]))
            if key not in listings:
                listings[key] = pool.submit(listed_cases, run_to_end, *key)

    unlisted, missing, repeated, strange, unknown_long, bare = [], [], [], [], [], []
    for registration in registrations:
        program = os.path.basename(registration["program"])
        if registration["prefix"]:
            where = "%s (%s)" % (program, registration["prefix"])
        else:
            where = program
        key = (registration["program"], tuple(registration["environment"]))
        listed, why = listings[key].result()
        if listed is None:
            unlisted.append("%s: %s" % (where, why))
            continue
        registered = collections.Counter(case for _, case in registration["tests"])
        for case in listed:
            if registered[case] == 0:
                missing.append("%s: %s" % (where, case))
            elif registered[case] > 1:
                repeated.append("%s: %s, %d times" % (where, case, registered[case]))
        for case in sorted(set(registered) - set(listed)):
            strange.append("%s: %s" % (where, case))
        for case in registration["long"]:
            if case not in listed:
                unknown_long.append("%s: %s" % (where, case))
        for test, _ in registration["tests"]:
            environment = properties_of(test).get("ENVIRONMENT", [])
            lost = [v for v in registration["environment"] if v not in environment]
            if lost:
                bare.append("%s lacks %s" % (test["name"], ", ".join(lost)))
    return [("test programs could not list their cases", unlisted),
            ("listed cases are not registered", missing),
            ("listed cases are registered more than once", repeated),
            ("registered cases are not cases of their program", strange),
            ("cases named LONG are not cases of their program", unknown_long),
            ("tests lack variables their registration's ENVIRONMENT gives", bare),
            ("GoogleTest cases belong to no registration of tutor_discover_tests", unowned)]


RULES = {"limits": check_limits, "registrations": check_registrations}


def main(argv):
    if len(argv) != 6 or argv[1] not in RULES:
        sys.stderr.write(__doc__)
        return 2
    rule, ctest, build, run_to_end, rules_file = argv[1:]
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                             capture_output=True, text=True, timeout=600)
    if listing.returncode != 0:
        sys.stderr.write("ctest could not list the tests:\n%s" % listing.stderr)
        return 1
    tests = json.loads(listing.stdout)["tests"]
    with open(rules_file) as f:
        rules = json.load(f)
    failed = False
    for what, names in RULES[rule](tests, rules, run_to_end):
        if names:
            failed = True
            sys.stderr.write("%d %s, among them:\n  %s\n"
                             % (len(names), what, "\n  ".join(names[:SHOWN])))
    if failed:
        return 1
    print("%d tests keep the rules of %s" % (len(tests), rule))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
