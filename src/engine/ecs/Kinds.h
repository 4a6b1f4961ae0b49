// Derives everything that a context offers from one table of its component kinds. A table is a macro that lists, in
// index order, DATA(Kind, kind) for each record with fields and FLAG(Kind) for each one without.
#pragma once

#include <string_view>
#include <utility>

#include "engine/ecs/Entity.h"

// The body of a lookup: a constant for each kind's index, TotalComponents and componentNames.
#define ECS_LOOKUP(TABLE)                                         \
    enum : int { TABLE(ECS_INDEX_, ECS_INDEX_) TotalComponents }; \
    static constexpr std::string_view componentNames[] = {TABLE(ECS_NAME_, ECS_NAME_)};
#define ECS_INDEX_(Kind, ...) Kind,
#define ECS_NAME_(Kind, ...) #Kind,

// A member of a list of matchers: the matcher of one kind, under the kind's name.
#define ECS_MATCHER(Lookup, Kind) static constexpr ::engine::ecs::Matcher Kind = AllOf(int{Lookup::Kind});

// The operations of an entity on a data kind, such as unit(), hasUnit(), AddUnit(), ReplaceUnit() and RemoveUnit().
// Adding and replacing take one argument for each field, or a whole record.
#define ECS_DATA_OPERATIONS(Lookup, Record, Kind, kind)                                         \
    Record& kind() const {                                                                      \
        return Get<Record>(Lookup::Kind);                                                       \
    }                                                                                           \
    bool has##Kind() const {                                                                    \
        return Has(Lookup::Kind);                                                               \
    }                                                                                           \
    template <class First = Record, class... Rest>                                              \
    void Add##Kind(First&& first, Rest&&... rest) const {                                       \
        Add<Record>(Lookup::Kind, std::forward<First>(first), std::forward<Rest>(rest)...);     \
    }                                                                                           \
    template <class First = Record, class... Rest>                                              \
    void Replace##Kind(First&& first, Rest&&... rest) const {                                   \
        Replace<Record>(Lookup::Kind, std::forward<First>(first), std::forward<Rest>(rest)...); \
    }                                                                                           \
    void Remove##Kind() const {                                                                 \
        Remove(Lookup::Kind);                                                                   \
    }

// The operations of an entity on a flag kind, such as isInited() and setInited().
#define ECS_FLAG_OPERATIONS(Lookup, Kind) \
    bool is##Kind() const {               \
        return Has(Lookup::Kind);         \
    }                                     \
    void set##Kind(bool value) const {    \
        SetFlag(Lookup::Kind, value);     \
    }

// The accessors of a context for a unique data kind, such as heroEntity(), hero(), hasHero(), SetHero(),
// ReplaceHero() and RemoveHero(), which destroys the whole holder.
#define ECS_UNIQUE_DATA(Lookup, Record, Kind, kind)                                    \
    auto kind##Entity() {                                                              \
        return UniqueEntity(Lookup::Kind);                                             \
    }                                                                                  \
    Record& kind() {                                                                   \
        return kind##Entity().kind();                                                  \
    }                                                                                  \
    bool has##Kind() {                                                                 \
        return static_cast<bool>(kind##Entity());                                      \
    }                                                                                  \
    template <class First = Record, class... Rest>                                     \
    auto Set##Kind(First&& first, Rest&&... rest) {                                    \
        RequireNoHolder(Lookup::Kind);                                                 \
        const auto holder = CreateEntity();                                            \
        holder.Add##Kind(std::forward<First>(first), std::forward<Rest>(rest)...);     \
        return holder;                                                                 \
    }                                                                                  \
    template <class First = Record, class... Rest>                                     \
    void Replace##Kind(First&& first, Rest&&... rest) {                                \
        const auto holder = has##Kind() ? kind##Entity() : CreateEntity();             \
        holder.Replace##Kind(std::forward<First>(first), std::forward<Rest>(rest)...); \
    }                                                                                  \
    void Remove##Kind() {                                                              \
        kind##Entity().Destroy();                                                      \
    }
