#pragma once
// A World run as the game runs headless (1/60 s frames, 0.02 s fixed steps) and small
// builders of physics objects, plus a component that records the contacts it gets.

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/rigidbody/BoxCollider.h"
#include "platform/rigidbody/CapsuleCollider.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Collision.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"
#include "platform/rigidbody/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace duel::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Records every contact hook as "<hook> <other object's name>".
class ContactRecorder : public Component {
  public:
    std::vector<std::string> calls;
    std::vector<Collision> collisions;  // copies; their contact lists are copied below
    std::vector<std::vector<ContactPoint>> contacts;

    void OnTriggerEnter(Collider& other) override {
        calls.push_back("enter " + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override {
        calls.push_back("exit " + other.gameObject().name());
    }
    void OnCollisionEnter(const Collision& c) override {
        calls.push_back("collide " + c.collider->gameObject().name());
        collisions.push_back(c);
        contacts.emplace_back(c.contacts.begin(), c.contacts.end());
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

class PhysicsScene : public ::testing::Test {
  protected:
    World world{WorldSettings{1, 0.02f}};
    PhysicsService& physics = world.Get<PhysicsService>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    GameObject* Object(const std::string& name, glm::vec3 position, Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        go->transform().SetPosition(position);
        return go;
    }
    // A static 40 x 1 x 40 slab whose top face is y = 0, on layer 8 ("Ground").
    GameObject* Ground() {
        GameObject* go = Object("Ground", {0.0f, -0.5f, 0.0f});
        go->SetLayer(8);
        go->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        return go;
    }
    GameObject* Ball(const std::string& name, glm::vec3 position, float radius = 0.5f,
                     bool kinematic = false) {
        GameObject* go = Object(name, position);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        go->AddComponent<Rigidbody>()->SetKinematic(kinematic);
        return go;
    }
    GameObject* Trigger(const std::string& name, glm::vec3 position, glm::vec3 size) {
        GameObject* go = Object(name, position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return go;
    }
};

}  // namespace duel::test
