# One object of the workload: moves and turns about its parent's Y axis.
extends Spatial

var vel = Vector3()
var spin = 0.0
var ticks = 0


func _process(delta):
	translation += vel * delta
	rotate_y(spin * delta)
	ticks += 1
