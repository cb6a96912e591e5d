import QtQuick 2.0
import QtTest 1.2
import QuickFlux 1.1

TestCase {
    id: test
    name: "QuickFlux"

    property var log: []

    KeyTable {
        id: keys
        property string first
        property string second: "given"
        property int number
    }

    ActionCreator {
        id: creator
        property int unrelated
        signal none()
        signal one(var path)
        signal three(var path, int uid, string text)
    }

    Store {
        id: filtering
        bindSource: AppDispatcher
        filterFunctionEnabled: true
        function one(message) {
            test.log.push("filtering one " + JSON.stringify(message.path))
            if (message.path === "nested")
                creator.none()
        }
        onDispatched: test.log.push("filtering saw " + type)
    }

    Store {
        id: plain
        bindSource: creator
        function one(message) { test.log.push("plain one") }
        onDispatched: test.log.push("plain saw " + type + " " + JSON.stringify(message))
    }

    MiddlewareList {
        id: middlewares
        Middleware {
            function dispatch(type, message) {
                test.log.push("first " + type)
                next(type, message)
            }
        }
        Middleware {
            id: holding
            property var held: []
            function dispatch(type, message) {
                test.log.push("second " + type)
                if (type === "none")
                    held.push(message)
                else
                    next(type, message)
            }
            function release() {
                next("none", held.pop())
            }
        }
    }

    MiddlewareList {
        id: filteringMiddlewares
        Middleware {
            filterFunctionEnabled: true
            function one(message) {
                test.log.push("middleware one " + message.path)
                if (message.path === "replaced")
                    next("three", { path: "instead", uid: 2, text: "t" })
            }
            function dispatch(type, message) { test.log.push("middleware dispatch " + type) }
        }
    }

    function init() {
        log = []
    }

    function cleanup() {
        middlewares.applyTarget = null
        filteringMiddlewares.applyTarget = null
    }

    function test_keyTableNamesEveryEmptyString() {
        compare(keys.first, "first")
        compare(keys.second, "given")
        compare(keys.number, 0)
    }

    function test_creatorMessages_data() {
        return [
            { tag: "no parameter", emit: function() { creator.none() },
              expected: ["plain saw none {}"] },
            { tag: "one parameter", emit: function() { creator.one([1, 2]) },
              expected: ["plain saw one {\"path\":[1,2]}"] },
            { tag: "three parameters", emit: function() { creator.three("a/b", 7, "text") },
              expected: ["plain saw three {\"path\":\"a/b\",\"uid\":7,\"text\":\"text\"}"] },
        ]
    }

    function test_creatorMessages(data) {
        data.emit()
        compare(log.filter(function(line) { return line.startsWith("plain") }), data.expected)
    }

    function test_propertyChangeIsNoAction() {
        creator.unrelated = 3
        compare(log, [])
    }

    // The stores' lines, store by store: stores are reached in the order they were bound.
    function linesOf(prefix) {
        return log.filter(function(line) { return line.startsWith(prefix) })
    }

    function test_storeCallsItsFunctionOnlyWithFilteringOn() {
        creator.one("x")
        creator.three("y", 1, "z")
        compare(linesOf("filtering"), ["filtering one \"x\"", "filtering saw one", "filtering saw three"])
        compare(linesOf("plain"), ["plain saw one {\"path\":\"x\"}", "plain saw three {\"path\":\"y\",\"uid\":1,\"text\":\"z\"}"])
    }

    function test_middlewaresRunInOrderAndMayHoldBack() {
        middlewares.applyTarget = creator
        creator.one("passed")
        creator.none()
        compare(log.length, 7)
        compare(log.slice(0, 2), ["first one", "second one"])
        compare(log.slice(2, 5).sort(), ["filtering one \"passed\"", "filtering saw one",
                                         "plain saw one {\"path\":\"passed\"}"])
        compare(log.slice(5), ["first none", "second none"])
        log = []
        holding.release()
        compare(log.sort(), ["filtering saw none", "plain saw none {}"])
    }

    function test_nestedDispatchWaitsForTheCurrentAction() {
        creator.one("nested")
        compare(log.map(function(line) { return line.indexOf("none") >= 0 ? "none" : "one" }),
                ["one", "one", "one", "none", "none"])
    }

    function test_middlewareFunctionNamedLikeTheActionTakesIt() {
        filteringMiddlewares.applyTarget = creator
        creator.one("stopped")
        creator.one("replaced")
        creator.none()
        compare(linesOf("middleware"), ["middleware one stopped", "middleware one replaced"])
        compare(linesOf("plain"), ["plain saw three {\"path\":\"instead\",\"uid\":2,\"text\":\"t\"}",
                                   "plain saw none {}"])
    }
}
