/*
 * Carries tree changes and attribute data from one manager to another as flatbuffers messages, and
 * applies received ones. A writer packs ids and, for Register and Replicate, the object's own
 * finished buffer into a table; the caller finishes the builder. On the other side a buffer passes
 * through the verified-root function, then the handler, which resets the status, unpacks the
 * fields and calls the matching safe operation. That operation checks its arguments before it
 * touches the tree, the id table or the table of unimplemented ids, which mirrors places this
 * program could not fill. A true result can still come with the status UnImplemented, so callers
 * that care must read lastError() as well.
 */
#include "replication/obj/Manager.h"

#include "netrep/obj/fbs/MoveChild_generated.h"
#include "netrep/obj/fbs/Register_generated.h"
#include "netrep/obj/fbs/Replicate_generated.h"
#include "netrep/obj/fbs/SwapChild_generated.h"
#include "netrep/obj/fbs/UnRegister_generated.h"
#include "replication/Logger.h"
#include "replication/obj/NestedBuffer.h"

namespace netrep::obj {

namespace {

// Flatbuffers file identifiers are exactly four characters long. Each constant here serves both
// the public getter, for the code that finishes the builder, and the verified-root function, so
// the two sides of a message cannot drift apart.
constexpr const char* REGISTER_IDENTIFIER = "OjRg";
constexpr const char* UNREGISTER_IDENTIFIER = "OjUn";
constexpr const char* MOVE_CHILD_IDENTIFIER = "OjCM";
constexpr const char* SWAP_CHILD_IDENTIFIER = "OjCS";
constexpr const char* REPLICATE_IDENTIFIER = "OjRp";

// Replicate reads the nested buffer with bit 1 of the flags set.
constexpr Flags REPLICATE_FLAGS = 2;

// The first placeholder takes the manager's address and the second the unique id. The texts reach
// the logger through fmt::runtime, so the compiler does not match placeholders with arguments; a
// change to one must be carried to the call by hand.
constexpr const char* REGISTER_NO_TABLE =
    "[{}] Fail to read a valid flatbuffers table in nestedBuffer of 'Registered' message for unique object {}This "
    "can happened if application is deprecated and flatbuffers scheme evolved without carring about compatibility. "
    "This warning can also mean that something is wrong with the code. Object will still be registered (but chance "
    "are high that attribute replication will fail, and rpc too).";
constexpr const char* REGISTER_READ_FAILED =
    "[{}] Fail to read a flatbuffers table 'Registered' message for unique object {}. This can happened if "
    "application is deprecated and flatbuffers scheme evolved without carring about compatibility. This warning can "
    "also mean that something is wrong with the code. Object will still be registered (but chance are high that "
    "attribute replication will fail, and rpc too).";
// Used for two refusals in createAndRegisterChild: an id already in use, and a failed registration
// of the finished child. It has a single placeholder, filled by fail itself, so neither call
// passes further arguments.
constexpr const char* REGISTER_OBJECT_FAILED =
    "[{}] Fail to registerReplicatedObject due to internal error (Status::Internal). This error is pretty severe and "
    "should never happen in production! Please disconnect and reconnect as soon as possible to authority. This error "
    "is hiding a bug somewhere. (Status::Internal)";
constexpr const char* REPLICATE_NO_TABLE =
    "[{}] Fail to read a valid flatbuffers table in nestedBuffer of 'Replicate' message for unique object {}This can "
    "happened if application is deprecated and flatbuffers scheme evolved without carring about compatibility. This "
    "warning can also mean that something is wrong with the code. ";
constexpr const char* REPLICATE_READ_FAILED =
    "[{}] Fail to read a flatbuffers table 'Replicate' message for unique object {}. This can happened if "
    "application is deprecated and flatbuffers scheme evolved without carring about compatibility. This warning can "
    "also mean that something is wrong with the code. ";

} // namespace

// The object is serialized into the scratch builder _nested, because a flatbuffers builder can't
// start a second finished buffer while it holds an unfinished one; the bytes are then copied over
// as a plain vector. Call this before the outer table is begun, since flatbuffers forbids creating
// a vector inside an open table. As _nested is shared by the const writers, two of them must not
// run at the same time.
flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> Manager::nestedBufferOf(
    flatbuffers::FlatBufferBuilder& builder, const ObjectNode& object) const
{
    // With a null offset the generated Create function leaves the field out, so the receiver gets
    // a null vector and readNestedBuffer returns at once. The message is still sent and still
    // changes the structure.
    if (!NestedBuffer::finish(_nested, object, 0))
        return 0;
    return NestedBuffer::copy(builder, _nested);
}

// Returns false in every case, so that a check can log, store its status and leave in one return
// statement. The manager's address is put in front of the arguments, which is why the texts open
// with "[{}]". Being a template defined in this source file, it can be used only here unless it is
// instantiated explicitly.
template <class... Args>
bool Manager::fail(fbs::Status status, const char* text, const Args&... args)
{
    Logger::OBJECT_MANAGER->error(fmt::runtime(text), fmt::ptr(this), args...);
    setLastError(status);
    return false;
}

// The counterpart of fail for objects this program can't make: it returns true, although many of
// its texts begin with "Fail to handle". The message counts as dealt with, and only the stored
// status UnImplemented tells the caller that no real object took the whole change.
template <class... Args>
bool Manager::warnUnImplemented(const char* text, const Args&... args)
{
    Logger::OBJECT_MANAGER->warn(fmt::runtime(text), fmt::ptr(this), args...);
    setLastError(fbs::Status::UnImplemented);
    return true;
}

const char* Manager::flatbuffersRegisterIdentifier()
{
    return REGISTER_IDENTIFIER;
}

const char* Manager::flatbuffersUnRegisterIdentifier()
{
    return UNREGISTER_IDENTIFIER;
}

const char* Manager::flatbuffersMoveChildIdentifier()
{
    return MOVE_CHILD_IDENTIFIER;
}

const char* Manager::flatbuffersSwapChildIdentifier()
{
    return SWAP_CHILD_IDENTIFIER;
}

const char* Manager::flatbuffersReplicateIdentifier()
{
    return REPLICATE_IDENTIFIER;
}

// Needs no manager, so a buffer can be checked before it is known which manager will take it. The
// returned table is a view into serialized bytes, as flatbuffers roots are, so the buffer has to
// stay alive and unchanged until the handler has returned.
const fbs::Register* Manager::flatbuffersRegisterGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::Register>(buffer, REGISTER_IDENTIFIER, *Logger::OBJECT_MANAGER, nullptr);
}

const fbs::UnRegister* Manager::flatbuffersUnRegisterGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::UnRegister>(buffer, UNREGISTER_IDENTIFIER, *Logger::OBJECT_MANAGER, nullptr);
}

const fbs::MoveChild* Manager::flatbuffersMoveChildGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::MoveChild>(buffer, MOVE_CHILD_IDENTIFIER, *Logger::OBJECT_MANAGER, nullptr);
}

const fbs::SwapChild* Manager::flatbuffersSwapChildGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::SwapChild>(buffer, SWAP_CHILD_IDENTIFIER, *Logger::OBJECT_MANAGER, nullptr);
}

const fbs::Replicate* Manager::flatbuffersReplicateGetVerifiedRoot(const Buffer& buffer)
{
    return serialization::verifiedRoot<fbs::Replicate>(buffer, REPLICATE_IDENTIFIER, *Logger::OBJECT_MANAGER, nullptr);
}

// The object's current uid travels as the localId, so it must already have its place under the
// parent when this is called. The parent id is not checked: the root has none, and its message
// carries parent 0 with id 1, the pair safeRegister looks for.
flatbuffers::uoffset_t Manager::flatbuffersWriteRegister(flatbuffers::FlatBufferBuilder& builder,
    std::uint32_t parentUniqueId, std::uint32_t objectUniqueId, const ObjectNode* object) const
{
    // Valid unique ids run from 1 to 4294967294. The test subtracts 1 in unsigned arithmetic, so 0
    // wraps to 4294967295 and fails the same single comparison that turns away 4294967295, which
    // becomes 4294967294. A result of 0 can stand for refusal because no finished table has offset
    // 0.
    if (_networkReplicated || !isValidUniqueId(objectUniqueId) || !object)
        return 0;
    // Has to come before CreateRegister, which opens the outer table; the vector must be complete
    // in the builder by then.
    const auto nested = nestedBufferOf(builder, *object);
    return fbs::CreateRegister(builder, parentUniqueId, objectUniqueId, object->uid(), nested).o;
}

// Takes the former place as a number instead of reading it from an object, so a child that has
// already left its parent can still be announced. Only the unique id is checked here; the receiver
// checks the parent id and the place.
flatbuffers::uoffset_t Manager::flatbuffersWriteUnRegister(
    flatbuffers::FlatBufferBuilder& builder, std::uint32_t parentId, std::uint32_t id, std::uint32_t localId) const
{
    if (_networkReplicated || !isValidUniqueId(id))
        return 0;
    return fbs::CreateUnRegister(builder, parentId, id, localId).o;
}

// Here from and to are places below the parent, not unique ids, hence the check with isValidUid.
// Equal places are refused because safeMoveChild would answer them with OutOfRange. Whether the
// parent exists or has a child there is left to the receiver.
flatbuffers::uoffset_t Manager::flatbuffersWriteMoveChild(
    flatbuffers::FlatBufferBuilder& builder, std::uint32_t parentId, std::uint32_t from, std::uint32_t to) const
{
    if (_networkReplicated || !ObjectNode::isValidUid(from) || !ObjectNode::isValidUid(to) || from == to)
        return 0;
    return fbs::CreateMoveChild(builder, parentId, from, to).o;
}

// Despite their names, id1 and id2 are places below the parent, as in MoveChild, and not the
// unique ids of the two children.
flatbuffers::uoffset_t Manager::flatbuffersWriteSwapChild(
    flatbuffers::FlatBufferBuilder& builder, std::uint32_t parentId, std::uint32_t id1, std::uint32_t id2) const
{
    if (_networkReplicated || !ObjectNode::isValidUid(id1) || !ObjectNode::isValidUid(id2) || id1 == id2)
        return 0;
    return fbs::CreateSwapChild(builder, parentId, id1, id2).o;
}

// There is no test of the network mode, unlike in the structure writers. Nothing compares uniqueId
// with the object either: the caller must pass the id under which the other side knows this
// object, or its attributes end up in another one.
flatbuffers::uoffset_t Manager::flatbuffersWriteReplicate(
    flatbuffers::FlatBufferBuilder& builder, std::uint32_t uniqueId, const ObjectNode* object) const
{
    if (!isValidUniqueId(uniqueId) || !object)
        return 0;
    const auto nested = nestedBufferOf(builder, *object);
    return fbs::CreateReplicate(builder, uniqueId, nested).o;
}

// Every handler starts from Ok; a message that did not verify arrives as null.
bool Manager::startHandling(const void* message)
{
    // The success paths of the safe operations below mostly return true without storing a status,
    // and rely on this reset to leave Ok behind. A safe operation called directly, without a
    // handler, has no such reset, so an earlier status can still be there after it succeeds.
    _lastError = fbs::Status::Ok;
    if (message)
        return true;
    setLastError(fbs::Status::DataLoss);
    return false;
}

// The nested attributes are handed over as a callback, because the object they belong to may not
// exist until safeRegister has found or made it. The lambda captures locals by reference, which
// holds because the callback runs before safeRegister returns and is not kept.
bool Manager::flatbuffersHandleRegister(const fbs::Register* message)
{
    if (!startHandling(message))
        return false;
    const std::uint32_t objectUniqueId = message->objectUniqueId();
    return safeRegister(message->parentUniqueId(), objectUniqueId, message->localId(), [&](ObjectNode* object) {
        readNestedBuffer(object, message->nestedBuffer(), objectUniqueId, 0, REGISTER_NO_TABLE, REGISTER_READ_FAILED);
    });
}

bool Manager::flatbuffersHandleUnRegister(const fbs::UnRegister* message)
{
    if (!startHandling(message))
        return false;
    return safeUnRegister(message->parentId(), message->id(), message->localId());
}

bool Manager::flatbuffersHandleMoveChild(const fbs::MoveChild* message)
{
    if (!startHandling(message))
        return false;
    return safeMoveChild(message->parentId(), message->from(), message->to());
}

bool Manager::flatbuffersHandleSwapChild(const fbs::SwapChild* message)
{
    if (!startHandling(message))
        return false;
    return safeSwapChild(message->parentId(), message->id1(), message->id2());
}

// Works like the Register handler, except that the nested buffer is read with REPLICATE_FLAGS
// instead of 0, so an object's flatbuffersRead can tell an update from its first filling.
bool Manager::flatbuffersHandleReplicate(const fbs::Replicate* message)
{
    if (!startHandling(message))
        return false;
    const std::uint32_t uniqueId = message->uniqueId();
    return safeReplicate(uniqueId, [&](ObjectNode* object) {
        readNestedBuffer(
            object, message->nestedBuffer(), uniqueId, REPLICATE_FLAGS, REPLICATE_NO_TABLE, REPLICATE_READ_FAILED);
    });
}

// A nested buffer that cannot be read is reported and skipped: the structure change goes on.
void Manager::readNestedBuffer(ObjectNode* object, const flatbuffers::Vector<std::uint8_t>* bytes, std::uint32_t uniqueId,
    const Flags& flags, const char* noTableText, const char* readFailedText) const
{
    // The sender had nothing to write for this object, which is a normal case and gets no warning.
    if (!bytes)
        return;
    // Declared in this scope, and not inside the call that fills it, because the table may point
    // into these bytes. It must therefore live until flatbuffersRead is done.
    serialization::AlignedBytes aligned;
    const flatbuffers::Table* table = NestedBuffer::table(*object, *bytes, aligned);
    if (!table)
        Logger::OBJECT_MANAGER->warn(fmt::runtime(noTableText), fmt::ptr(this), uniqueId);
    else if (!object->flatbuffersRead(table, flags))
        Logger::OBJECT_MANAGER->warn(fmt::runtime(readFailedText), fmt::ptr(this), uniqueId);
}

// Gate of the operations that change structure or ids: an authority, or a manager without a root,
// refuses them with FailedPrecondition and logs nothing. Code after a successful check may use
// _root without testing it for null. safeReplicate does not pass through here, as attributes may
// flow in both directions.
bool Manager::preCheckReplicationMessage()
{
    if (_networkReplicated && _root)
        return true;
    setLastError(fbs::Status::FailedPrecondition);
    return false;
}

// Has three outcomes once the arguments are valid. A parent that exists gets the child; a parent
// recorded as unimplemented gets the child's id recorded below it; an unknown parent is NotFound.
// The callback runs only in the first case, and there only if a child is found or made.
bool Manager::safeRegister(std::uint32_t parentUniqueId, std::uint32_t objectUniqueId, std::uint32_t localId,
    const ObjectCallback& callback)
{
    if (!preCheckReplicationMessage())
        return false;
    // Must stand before the parent check, which would reject the root's parent id 0. The root
    // already exists here, so the current one is set again instead of being created; the callback
    // is not run, so attributes sent with this message are not read.
    if (objectUniqueId == ROOT_ID && parentUniqueId == NULL_ID)
        return setRoot(_root);
    if (!isValidUniqueId(parentUniqueId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Register' message because parentUniqueId {} is invalid (Status::InvalidArgument)",
            parentUniqueId);
    if (!isValidUniqueId(objectUniqueId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Register' message because objectUniqueId {} is invalid (Status::InvalidArgument)",
            objectUniqueId);
    if (!ObjectNode::isValidUid(localId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Register' message because object's localId {} is invalid (Status::InvalidArgument)",
            localId);
    ObjectNode* parent = get(parentUniqueId);
    if (parent)
        return createAndRegisterChild(parent, objectUniqueId, localId, callback);
    // An unimplemented parent hides its whole branch, and recording each child keeps later
    // messages about that branch recognizable. If 7 could not be made, a Register of 8 at place 2
    // below 7 stores 8 with {7, 2}; a later child of 8 then finds its parent in the same table
    // instead of failing with NotFound.
    if (!isIdUnImplemented(parentUniqueId))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'Register' message because object's parent with unique id {} doesn't exist. "
            "(Status::NotFound)",
            parentUniqueId);
    if (!insertUnImplementedId(objectUniqueId, {parentUniqueId, localId}))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Register' message, because object's parent {} is an unimplemented object. But id {} "
            "is already registered as an unimplemented id. (Status::Internal)",
            parentUniqueId, objectUniqueId);
    return warnUnImplemented(
        "[{}] Fail to handle 'Register' message, because object's parent {} is an unimplemented object. "
        "(Status::UnImplemented)",
        parentUniqueId);
}

// The child already at `localId` takes the message as it is; otherwise the parent makes it, or
// the id is recorded as one this program cannot make. An id in use is refused before any child
// is made, so that a list never shows a row for it.
bool Manager::createAndRegisterChild(
    ObjectNode* parent, std::uint32_t objectUniqueId, std::uint32_t localId, const ObjectCallback& callback)
{
    if (contains(objectUniqueId))
        return fail(fbs::Status::Internal, REGISTER_OBJECT_FAILED);
    // Read from the parent, which get has just returned, so it is known to be alive as idOf
    // requires.
    const std::uint32_t parentUniqueId = idOf(parent);
    ObjectNode* child = parent->getReplicatedChild(localId);
    // Remembers who made the child: the failure paths below undo only what this call created, and
    // a child that was already in the tree stays there.
    const bool created = child == nullptr;
    if (created) {
        child = parent->createReplicatedChild(localId);
        if (!child) {
            // The parent does not know how to make a child for this place, as happens when the two
            // programs differ in age. The id and its place are kept so that later moves, swaps and
            // removals of it can be followed.
            if (!insertUnImplementedId(objectUniqueId, {parentUniqueId, localId}))
                return fail(fbs::Status::Internal,
                    "[{}] Fail to handle 'Register' message because object's parent fail to get or create object with "
                    "localid {}. Object {} was already in the unimplemented id list, something went wrong. "
                    "(Status::UnImplemented)",
                    localId, objectUniqueId);
            return warnUnImplemented(
                "[{}] Fail to handle 'Register' message because object's parent fail to get or create object with "
                "localid {}. Maybe object isn't implemented. This case shouldn't be treated as an error to support "
                "communication with outdated application (or maybe authority is deprecated ?) "
                "(Status::UnImplemented)",
                localId);
        }
    }
    // Runs before a new child is listed in its parent and before the id is registered, so that
    // whoever is told of either finds the attributes already filled in. A nested buffer that can't
    // be read does not stop the registration.
    if (callback)
        callback(child);
    // A child that was found is already listed, so only a new one is entered. If the parent
    // refuses it, the child is in no list and has no id yet, and destroying it is the whole
    // cleanup.
    if (created && !parent->registerReplicatedChild(localId, child)) {
        parent->destroyReplicatedChild(child);
        return fail(fbs::Status::Internal,
            "[{}] Fail to registerReplicatedChild in parent due to internal error (Status::Internal). This error is "
            "pretty severe and should never happen in production! Please disconnect and reconnect as soon as possible "
            "to authority. This error is hiding a bug somewhere. (Status::Internal)");
    }
    if (registerReplicatedObject(child, objectUniqueId, localId, parentUniqueId))
        return true;
    // Undone in reverse order: the parent must drop the child from its list before the child is
    // destroyed, or the list would keep a pointer to a dead object.
    if (created) {
        parent->unRegisterReplicatedChild(child);
        parent->destroyReplicatedChild(child);
    }
    return fail(fbs::Status::Internal, REGISTER_OBJECT_FAILED);
}

// Takes an object out in two steps, first its entry in the manager and then its place in the
// parent. The ids and the place are checked against each other beforehand, so a refusal at that
// stage has changed nothing.
bool Manager::safeUnRegister(std::uint32_t parentId, std::uint32_t id, std::uint32_t localId)
{
    if (!preCheckReplicationMessage())
        return false;
    // The root itself can't leave, so this message empties the tree below it and sets the same
    // root again; parentId and localId are ignored. The pointer is kept in a local so that the
    // second call doesn't depend on what the removal does to the member.
    if (id == ROOT_ID) {
        ObjectNode* root = _root;
        root->recursiveUnRegisterAllReplicatedChildren();
        return setRoot(root);
    }
    if (!isValidUniqueId(id))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'UnRegister' message because id {} is invalid. (Status::InvalidArgument)", id);
    if (!isValidUniqueId(parentId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'UnRegister' message because parentId {} is invalid. (Status::InvalidArgument)",
            parentId);
    if (!ObjectNode::isValidUid(localId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'UnRegister' message because localId {} is invalid. (Status::InvalidArgument)",
            localId);
    ObjectNode* parent = get(parentId);
    if (!parent) {
        if (!isIdUnImplemented(parentId))
            return fail(fbs::Status::NotFound,
                "[{}] Fail to handle 'UnRegister' message because object's parent {} doesn't exist. (Status::NotFound)",
                parentId);
        // The result is ignored on purpose: the id should no longer be in the table afterwards,
        // and whether it was there makes no difference to the outcome.
        removeUnImplementedId(id);
        return warnUnImplemented("[{}] Fail to handle 'UnRegister' message, because object's parent {} is an "
                                 "unimplemented object. Everything will continue to work as expected. "
                                 "(Status::UnImplemented)",
            parentId);
    }
    // The message names the object twice, by id and by place; a place holding another object
    // would take that one out of the tree and leave this one without an id.
    const ObjectNode* object = get(id);
    // An id without an object passes this test, because it may belong to an unimplemented object,
    // which is looked up only after the unregistration below has failed.
    if (object && parent->getReplicatedChild(localId) != object)
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'UnRegister' message because object {} is not the child at localId {} of parent {}. "
            "(Status::InvalidArgument)",
            id, localId, parentId);
    // The id is given up while the child still sits in its place, before the parent lets go of it.
    // A failure here is not yet an error: if the id turns out to be a recorded unimplemented one,
    // forgetting that record is all the message asks for.
    if (!unRegisterReplicatedObject(id, localId, parentId)) {
        if (removeUnImplementedId(id))
            return warnUnImplemented("[{}] Fail to handle 'UnRegister' message, because object {} is an unimplemented "
                                     "object. Everything will continue to work as expected. (Status::UnImplemented)",
                id);
        return fail(fbs::Status::Internal,
            "[{}] Fail to unregister id {} from manager while handling 'UnRegister' message, continue.(Status::Internal)",
            id);
    }
    // By now the id is released, and a refusal by the parent does not bring it back; the status
    // Internal is the caller's sign that table and tree no longer agree.
    if (!parent->unRegisterReplicatedChild(localId))
        return fail(fbs::Status::Internal,
            "[{}] Fail to unregister localId {} from object {} while handling 'UnRegister' message, "
            "continue.(Status::Internal)",
            localId, parentId);
    return true;
}

// Changes the place of a child below the same parent; its unique id stays as it is. The child may
// be a real one, moved by the parent, or an unimplemented one, for which only the recorded place
// changes.
bool Manager::safeMoveChild(std::uint32_t parentId, std::uint32_t from, std::uint32_t to)
{
    if (!preCheckReplicationMessage())
        return false;
    if (!isValidUniqueId(parentId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'MoveChild' message because parentId {} is invalid. (Status::InvalidArgument)",
            parentId);
    if (!ObjectNode::isValidUid(from))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'MoveChild' message because from {} is invalid. (Status::InvalidArgument)", from);
    if (!ObjectNode::isValidUid(to))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'MoveChild' message because to {} is invalid. (Status::InvalidArgument)", to);
    if (from == to)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'MoveChild' message because from==to ({}). (Status::OutOfRange)", to);
    ObjectNode* parent = get(parentId);
    if (!parent) {
        if (!isIdUnImplemented(parentId))
            return fail(fbs::Status::NotFound,
                "[{}] Fail to handle 'MoveChild' message because parent {} doesn't exist. (Status::NotFound)", parentId);
        return warnUnImplemented("[{}] Fail to handle 'MoveChild' message, because parent {} is an unimplemented "
                                 "object. Everything will continue to work as expected. (Status::UnImplemented)",
            parentId);
    }
    // Real children and unimplemented ids share the places of a parent, but the parent knows only
    // the former, so both have to be asked. With a real child at 1 and id 9 recorded at {5, 3},
    // moving 1 to 3 below parent 5 is refused, although the parent itself sees place 3 as free.
    if (parent->getReplicatedChild(to) || getIdFromUnImplementedInfo({parentId, to}) != NULL_ID)
        return fail(fbs::Status::AlreadyExists,
            "[{}] Fail to handle 'MoveChild' message because parent {} already have a child with id {}. Can't move "
            "object from {} (Status::AlreadyExists)",
            parentId, to, from);
    if (parent->getReplicatedChild(from)) {
        if (parent->moveReplicatedChild(from, to))
            return true;
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'MoveChild' message because of internal error. Can't move object from {} to {} in "
            "unique object {}. (Status::Internal)",
            from, to, parentId);
    }
    const std::uint32_t unImplemented = getIdFromUnImplementedInfo({parentId, from});
    if (unImplemented == NULL_ID)
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'MoveChild' message because parent {} doesn't have any child with id {}. "
            "(Status::NotFound)",
            parentId, from);
    // The table is keyed by unique id, so the old record has to go before the same id can be
    // entered with its new place. The id was found just above and the destination was shown to be
    // free, so the results are not tested.
    removeUnImplementedId(unImplemented);
    insertUnImplementedId(unImplemented, {parentId, to});
    return warnUnImplemented("[{}] Handle 'MoveChild' of an unimplemented id {} (Status::UnImplemented)", unImplemented);
}

// Either place may hold a real child or an unimplemented id, which gives four cases. Two real
// children are swapped by the parent, two unimplemented ids swap their records, and a mixed pair
// becomes a move of the real child plus a new record for the other.
bool Manager::safeSwapChild(std::uint32_t parentId, std::uint32_t id1, std::uint32_t id2)
{
    if (!preCheckReplicationMessage())
        return false;
    if (!isValidUniqueId(parentId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'SwapChild' message because parentId {} is invalid. (Status::InvalidArgument)",
            parentId);
    if (!ObjectNode::isValidUid(id1))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'SwapChild' message because id1 {} is invalid. (Status::InvalidArgument)", id1);
    if (!ObjectNode::isValidUid(id2))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'SwapChild' message because id2 {} is invalid. (Status::InvalidArgument)", id2);
    if (id1 == id2)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'SwapChild' message because id1==id2 ({}). (Status::OutOfRange)", id2);
    // Looked up before the parent because both branches need them: the one where the parent is
    // itself unimplemented and the one where it exists. A place without a record gives NULL_ID.
    const std::uint32_t unImplemented1 = getIdFromUnImplementedInfo({parentId, id1});
    const std::uint32_t unImplemented2 = getIdFromUnImplementedInfo({parentId, id2});
    ObjectNode* parent = get(parentId);
    if (!parent) {
        if (!isIdUnImplemented(parentId))
            return fail(fbs::Status::NotFound,
                "[{}] Fail to handle 'SwapChild' message because parent {} doesn't exist. (Status::NotFound)", parentId);
        // With no parent object there can be no real children, so both places must be recorded. A
        // failure has already logged its reason and stored its status, which is why it is passed
        // on without a second report.
        if (!safeSwapChildUnImplementedIds(parentId, id1, id2, unImplemented1, unImplemented2))
            return false;
        return warnUnImplemented("[{}] Fail to handle 'SwapChild' message, because parent {} is an unimplemented "
                                 "object. Everything will continue to work as expected. (Status::UnImplemented)",
            parentId);
    }
    const bool has1 = parent->getReplicatedChild(id1) != nullptr;
    const bool has2 = parent->getReplicatedChild(id2) != nullptr;
    if (has1 && has2) {
        if (parent->swapReplicatedChildren(id1, id2))
            return true;
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because of internal error. Can't swap object {} and {} in unique "
            "object {}. (Status::Internal)",
            id1, id2, parentId);
    }
    if (!has1 && unImplemented1 == NULL_ID)
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'SwapChild' message because id1 {} isn't registered. (Status::NotFound)", id1);
    if (!has2 && unImplemented2 == NULL_ID)
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'SwapChild' message because id2 {} isn't registered. (Status::NotFound)", id2);
    // From here at most one place holds a real child, and the other is known to be recorded. For a
    // swap of 2 and 4 below parent 5, with id 9 recorded at {5, 2} and a real child at 4, the
    // child moves from 4 to 2 and 9 is recorded at {5, 4}.
    if (has2)
        return swapChildWithUnImplemented(parent, parentId, id2, id1, unImplemented1, true);
    if (has1)
        return swapChildWithUnImplemented(parent, parentId, id1, id2, unImplemented2, false);
    if (!safeSwapChildUnImplementedIds(parentId, id1, id2, unImplemented1, unImplemented2))
        return false;
    return warnUnImplemented("[{}] Fail to handle 'SwapChild' message, because both objects are unimplemented. "
                             "Everything will continue to work as expected. (Status::UnImplemented)",
        parentId);
}

// The real child moves from `from` to `to`, and the unimplemented id recorded at `to` takes
// `from`; `first` tells whether that id sat at the message's id1.
bool Manager::swapChildWithUnImplemented(ObjectNode* parent, std::uint32_t parentId, std::uint32_t from, std::uint32_t to,
    std::uint32_t unImplemented, bool first)
{
    // The tree goes first, so that if the parent refuses the move the table of unimplemented ids
    // is still as it was. To the parent the destination looks empty, since the id recorded there
    // is not one of its children.
    if (!parent->moveReplicatedChild(from, to))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because of internal error. Can't move object from {} to {} in "
            "unique object {}. (Status::Internal)",
            from, to, parentId);
    // Removed and entered again under the same id, as in safeMoveChild. The place it gets is free
    // because the real child has just left it. The flag first only chooses the wording of the
    // messages.
    if (!removeUnImplementedId(unImplemented))
        return fail(fbs::Status::Internal,
            first ? "[{}] Fail to handle 'SwapChild' message because internal error when removing unimplemented id1. "
                    "(Status::Internal)"
                  : "[{}] Fail to handle 'SwapChild' message because internal error when removing unimplemented id2. "
                    "(Status::Internal)");
    if (!insertUnImplementedId(unImplemented, {parentId, from}))
        return fail(fbs::Status::Internal,
            first ? "[{}] Fail to handle 'SwapChild' message because internal error when inserting unimplemented id1 "
                    "{}(Status::Internal)"
                  : "[{}] Fail to handle 'SwapChild' message because internal error when inserting unimplemented id2 "
                    "{}(Status::Internal)",
            unImplemented);
    return warnUnImplemented(first ? "[{}] Fail to handle 'SwapChild' message correctly, because id1 object is "
                                     "unimplemented. Everything will continue to work as expected. "
                                     "(Status::UnImplemented)"
                                   : "[{}] Fail to handle 'SwapChild' message correctly, because id2 object is "
                                     "unimplemented. Everything will continue to work as expected. "
                                     "(Status::UnImplemented)",
        parentId);
}

// Exchanges the places of two recorded ids below one parent. With 9 at {5, 2} and 12 at {5, 4},
// the result is 9 at {5, 4} and 12 at {5, 2}; note that uniqueId1 is entered with localId2 and the
// other way round.
bool Manager::safeSwapChildUnImplementedIds(std::uint32_t parentId, std::uint32_t localId1, std::uint32_t localId2,
    std::uint32_t uniqueId1, std::uint32_t uniqueId2)
{
    // The ids come from a lookup by place, which answers NULL_ID when nothing is recorded. An
    // invalid id therefore means a missing entry, and the status is NotFound where other
    // operations report InvalidArgument.
    if (!isValidUniqueId(uniqueId1))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'SwapChild' message because unique id1 {} isn't present. (Status::NotFound)",
            uniqueId1);
    if (!isValidUniqueId(uniqueId2))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'SwapChild' message because unique id2 {} isn't present. (Status::NotFound)",
            uniqueId2);
    // Both records are removed before either is entered again, so that at no moment do two ids
    // claim the same place, which would make a lookup by place ambiguous.
    if (!removeUnImplementedId(uniqueId1))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because internal error when removing unimplemented id1 {}. "
            "(Status::Internal)",
            uniqueId1);
    if (!removeUnImplementedId(uniqueId2))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because internal error when removing unimplemented id2 {}. "
            "(Status::Internal)",
            uniqueId2);
    if (!insertUnImplementedId(uniqueId1, {parentId, localId2}))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because internal error when inserting unimplemented uniqueid1 "
            "{}(Status::Internal)",
            uniqueId1);
    if (!insertUnImplementedId(uniqueId2, {parentId, localId1}))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'SwapChild' message because internal error when inserting unimplemented unique id2 "
            "{}(Status::Internal)",
            uniqueId2);
    return true;
}

// Finds the object and lets the callback update it; the structure of the tree is not changed. An
// unimplemented object yields true with a warning, because its attributes have nowhere to go and
// the sender did nothing wrong.
bool Manager::safeReplicate(std::uint32_t uniqueId, const ObjectCallback& callback)
{
    if (!isValidUniqueId(uniqueId))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Replicate' message because unique id {} isn't valid. (Status::InvalidArgument)",
            uniqueId);
    if (ObjectNode* object = get(uniqueId)) {
        // An empty callback turns the call into a test that the object exists. The callback
        // returns nothing, so a nested buffer that could not be read is seen in the log but not in
        // the result or the status.
        if (callback)
            callback(object);
        return true;
    }
    if (isIdUnImplemented(uniqueId))
        return warnUnImplemented(
            "[{}] Fail to handle 'Replicate' message, because object {} is an unimplemented object. "
            "(Status::UnImplemented)",
            uniqueId);
    return fail(fbs::Status::NotFound,
        "[{}] Fail to handle 'Replicate' message because object {} doesn't exist. (Status::NotFound)", uniqueId);
}

// Gives an object another unique id while its place in the tree stays the same, the opposite of
// safeMoveChild. No handler in this source calls it; it is for callers that learn of an id change
// by other means.
bool Manager::safeMove(std::uint32_t from, std::uint32_t to)
{
    if (!preCheckReplicationMessage())
        return false;
    if (!isValidUniqueId(from))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Move' message because from {} is invalid. (Status::InvalidArgument)", from);
    if (!isValidUniqueId(to))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Move' message because to {} is invalid. (Status::InvalidArgument)", to);
    if (from == to)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Move' message because from==to ({}). (Status::OutOfRange)", to);
    // The root has to keep id 1, because the messages and safeRegister recognize it by that
    // number. It can therefore be neither the source nor the target of a move.
    if (from == ROOT_ID)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Move' message because id {} is root. Can't move root. (Status::OutOfRange)", from);
    if (to == ROOT_ID)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Move' message because dest {} is root. Can't move to root. (Status::OutOfRange)", to);
    // Registered objects and unimplemented ids draw on one range of numbers, so the target must be
    // absent from both tables; otherwise one id would stand for two objects on the remote side.
    if (contains(to) || isIdUnImplemented(to))
        return fail(fbs::Status::AlreadyExists,
            "[{}] Fail to handle 'Move' message from {} because destination {} is already registered. "
            "(Status::AlreadyExists)",
            from, to);
    if (contains(from)) {
        if (moveReplicatedObject(from, to))
            return true;
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Move' message because of internal error.Can't move object from {} to {}. "
            "(Status::Internal)",
            from, to);
    }
    if (!isIdUnImplemented(from))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'Move' message because id {} isn't registered. Can't move object to {}. "
            "(Status::NotFound)",
            from, to);
    // The place is copied out before the record is removed, as it could not be looked up
    // afterwards. With 9 recorded at {5, 2}, a move to 20 leaves 20 at {5, 2}. The second call
    // runs only if the first succeeded.
    const UnImplementedId place = getIdUnImplementedInfo(from);
    if (!removeUnImplementedId(from) || !insertUnImplementedId(to, place))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Move' message because of internal error with unimplemented ids. Can't move object "
            "from {} to {}. (Status::Internal)",
            from, to);
    return warnUnImplemented("[{}] 'Move' unimplemented id {} to {} (Status::UnImplemented)", from, to);
}

// Exchanges two unique ids without moving either object in the tree. The root is excluded, as in
// safeMove, and an id must be registered or recorded as unimplemented to take part.
bool Manager::safeSwap(std::uint32_t id1, std::uint32_t id2)
{
    if (!preCheckReplicationMessage())
        return false;
    if (!isValidUniqueId(id1))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Swap' message because id1 {} is invalid. (Status::InvalidArgument)", id1);
    if (!isValidUniqueId(id2))
        return fail(fbs::Status::InvalidArgument,
            "[{}] Fail to handle 'Swap' message because id2 {} is invalid. (Status::InvalidArgument)", id2);
    if (id1 == id2)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Swap' message because id1==id2 ({}). (Status::OutOfRange)", id2);
    if (id1 == ROOT_ID)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Swap' message because id {} is root. Can't swap with root. (Status::OutOfRange)", id1);
    if (id2 == ROOT_ID)
        return fail(fbs::Status::OutOfRange,
            "[{}] Fail to handle 'Swap' message because dest {} is root. Can't swap with root. (Status::OutOfRange)",
            id2);
    const bool registered1 = contains(id1);
    const bool registered2 = contains(id2);
    if (registered1 && registered2) {
        if (swapReplicatedObjects(id1, id2))
            return true;
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Swap' message because internal error when swapping {} and {}. (Status::Internal)",
            id1, id2);
    }
    // Each id is tested in the table of unimplemented ids only if it isn't registered, so after
    // these two checks an unregistered id is known to have a record whose place can be read.
    if (!registered1 && !isIdUnImplemented(id1))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'Swap' message because id1 {} isn't registered. (Status::NotFound)", id1);
    if (!registered2 && !isIdUnImplemented(id2))
        return fail(fbs::Status::NotFound,
            "[{}] Fail to handle 'Swap' message because id2 {} isn't registered. (Status::NotFound)", id2);
    // Two registered ids have returned above, so at most one of them is registered here. It is
    // passed first, and the flag tells which of the message's ids it was, for the wording of the
    // errors.
    if (registered1)
        return swapWithUnImplemented(id1, id2, true);
    if (registered2)
        return swapWithUnImplemented(id2, id1, false);
    setLastError(fbs::Status::UnImplemented);
    return true;
}

// The registered object takes the unimplemented id, and its former id is recorded at the
// unimplemented id's place.
bool Manager::swapWithUnImplemented(std::uint32_t registered, std::uint32_t unImplemented, bool registeredFirst)
{
    // Copied before the removal, as the record is gone after it. For registered object 7 and id 9
    // recorded at {5, 2}, the object ends up with 9, and 7 is recorded at {5, 2}.
    const UnImplementedId place = getIdUnImplementedInfo(unImplemented);
    if (!removeUnImplementedId(unImplemented))
        return fail(fbs::Status::Internal,
            registeredFirst ? "[{}] Fail to handle 'Swap' message because internal error when removing unimplemented "
                              "id2 {}. (Status::Internal)"
                            : "[{}] Fail to handle 'Swap' message because internal error when removing unimplemented "
                              "id1 {}. (Status::Internal)",
            unImplemented);
    // The record had to be removed first, so that the id is not in both tables at once. The move
    // in turn frees the former id, which can then be recorded for the unimplemented object.
    if (!moveReplicatedObject(registered, unImplemented))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Swap' message because internal error when moving {} to {}. (Status::Internal)",
            registered, unImplemented);
    if (!insertUnImplementedId(registered, place))
        return fail(fbs::Status::Internal,
            "[{}] Fail to handle 'Swap' message because internal error when inserting unimplemented id {}. "
            "(Status::Internal)",
            registered);
    // Stored without a log line, unlike the mixed case of safeSwapChild, which warns. The result
    // is still true: the ids now match those of the remote side.
    setLastError(fbs::Status::UnImplemented);
    return true;
}

} // namespace netrep::obj
